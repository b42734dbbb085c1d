/*
 * Runs the guild dungeon tab: browsing chapters, showing their rewards and recommended abilities,
 * claiming the daily reward and entering the dungeon. OnEnable notes the last cleared zone in
 * guildDungeonIndex, and UpdateData picks the chapter to show from it. SetChapter then sets the
 * state that the arrow buttons and EnterZone rely on, so it has to find a zone before entering
 * makes sense. The daily reward follows the cleared zone and not the chapter being browsed.
 */
#include "social/guild/dungeon/UIGuildMemberDungeon.h"

#include "battle/stage/StageManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "inventory/slots/ItemSlotThin.h"
#include "modes/dungeons/InterDungeonList.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/HelpPopup.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGuildMemberDungeon);

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

namespace {

constexpr uint32_t kFirstZone = 21001;
// A chapter's zone id is this base plus the chapter number: chapter 5 is zone 21005, and chapter 1
// is kFirstZone.
constexpr uint32_t kZoneBase = 21000;
// The last offset from kFirstZone that is tried, so the scan ends at zone 21998.
constexpr int32_t kLastScanned = 997;

// Takes 64 bits so that callers can add to an id without overflow. Anything outside the table's
// unsigned 32-bit range returns null instead of wrapping round to another zone.
Shared<_TABLE_ZONE> FindZone(int64_t id) {
    if (id <= 0 || id > UINT32_MAX)
        return nullptr;
    return TableManager::instance().mTableZone.Find(static_cast<uint32_t>(id));
}

int32_t ClearedIndex() {
    const auto& player = GameData::Inst()->UserData();
    return player ? Extensions_Struct::GetDungeonIndex(player, ZONETYPE_GUILD_DUNGEON) : 0;
}

} // namespace

// Asks for the cleared index afresh instead of using the tab's copy, so it also works when no tab
// exists.
bool UIGuildMemberDungeon::IsDailyReward() {
    const auto& player = GameData::Inst()->UserData();
    return player && player->nDailyGuildDungeonReward == 0 && ClearedIndex() > 0;
}

void UIGuildMemberDungeon::OnCreate() {
    // This slot is only the template that FillRewards copies, so it is not shown itself.
    baseReward->Object()->SetActive(false);
}

void UIGuildMemberDungeon::OnEnable() {
    // Taken each time the tab is enabled. The chapter shown first, the enter condition and the
    // daily reward all use this copy.
    guildDungeonIndex = ClearedIndex();
}

void UIGuildMemberDungeon::UpdateData() {
    baseReward->Object()->SetActive(false);
    // Reset together with the toggle below, so that the switch on screen and the stage manager
    // agree.
    if (StageManager::Inst)
        StageManager::Inst->SetDungeonPass(false);
    toggleAuto->SetIsOnSilently(false);
    textChapter->SetText({});
    textHit1->SetText({});
    textHit2->SetText({});

    if (guildDungeonIndex != 0) {
        // Shows the chapter after the last cleared one: with 21004 cleared, zone 21005. If that
        // has no row, the cleared zone itself is shown.
        auto zone = FindZone(static_cast<int64_t>(guildDungeonIndex) + 1);
        if (!zone)
            zone = FindZone(guildDungeonIndex);
        if (zone) {
            SetChapter(zone->dwZoneChapter);
        } else {
            // Reached when neither zone has a row. The first zone without a next stage is taken as
            // the final chapter.
            for (int32_t i = 0; i <= kLastScanned; ++i)
                if (const auto last = FindZone(kFirstZone + i); last && last->dwNextStage == 0) {
                    SetChapter(last->dwZoneChapter);
                    break;
                }
        }
        // Uses the cleared zone, while the chapter above is normally the next one.
        SetDailyReward(static_cast<uint32_t>(guildDungeonIndex));
    } else {
        SetChapter(1);
        // With nothing cleared the first zone's reward is shown as a preview; UpdateDailyReward
        // keeps it from being claimed.
        SetDailyReward(kFirstZone);
    }
    UpdateDailyReward();
}

// `slots` holds the copies made by the previous call, so each scroll row needs a vector of its
// own. A rewardID of 0 or less only empties the row.
void UIGuildMemberDungeon::FillRewards(const Ref<ScrollView>& row, std::vector<Ref<ItemSlotThin>>& slots,
                                       int32_t rewardID) {
    for (const Ref<ItemSlotThin>& slot : slots)
        if (slot)
            slot->Object()->Destroy();
    slots.clear();
    if (const auto reward =
            TableManager::instance().mTableZoneReward.Find(static_cast<uint32_t>(std::max(rewardID, 0)));
        reward && rewardID > 0) {
        const Ref<SceneObject> parent = row->Content() ? row->Content()->Object() : row->Object();
        reward->GetRewards([&](int32_t itemID, int64_t count) {
            const Ref<ItemSlotThin> slot = Instantiate(baseReward, parent);
            // The template is inactive, so its copy has to be switched on.
            slot->Object()->SetActive(true);
            slot->SetTable(itemID, count);
            slots.push_back(slot);
        });
    }
    // Goes back to the start, as the previous rewards may have been scrolled.
    row->SetHorizontalNormalizedPosition(0);
}

void UIGuildMemberDungeon::SetChapter(int32_t chapter) {
    textChapter->SetText(Localize("UI_Dungeon_string55", chapter));
    FillRewards(scrollRectReward1, clearRewards, 0);
    const auto zone = FindZone(static_cast<int64_t>(kZoneBase) + chapter);
    if (!zone)
        return;
    curChapter = chapter;
    // A next stage of 0 marks the last chapter. Both flags are kept because the arrow handlers
    // test them again.
    nextChapter = zone->dwNextStage != 0;
    prevChapter = chapter != 1;
    btnNextChapter->SetInteractable(nextChapter);
    btnPrevChapter->SetInteractable(prevChapter);
    FillRewards(scrollRectReward1, clearRewards, zone->dwClearReward);

    const Ref<GameData> game = GameData::Inst();
    const int64_t penetration = zone->Recommendations.At(0);
    const int64_t hit = zone->Recommendations.At(1);
    textHit1->SetText(Localize("UI_Stage9", penetration));
    // Red means the player is below the recommendation; meeting it exactly already counts as
    // green.
    textHit1->SetColor(game->CompareAbility(PENETRATION, penetration) < 0 ? Color::Red() : Color::Green());
    textHit2->SetText(Localize("UI_Stage10", hit));
    textHit2->SetColor(game->CompareAbility(HIT, hit) < 0 ? Color::Red() : Color::Green());

    dwCondition = zone->dw_Condition;
    // The match is exact, not "at least": with 21004 cleared, only a chapter whose condition is
    // 21004 can be entered, and those with an earlier condition cannot. Before the first clear the
    // index is 0, which opens a chapter with condition 0.
    enterCondition = zone->dw_Condition == guildDungeonIndex;
    btnEnter->SetInteractable(enterCondition);
    zoneID = zone->dwID;
}

void UIGuildMemberDungeon::SetDailyReward(uint32_t zone) {
    textRewardStep->SetText({});
    // Emptied before the lookup, so a zone without a row leaves no old rewards behind.
    FillRewards(scrollRectReward2, dailyRewards, 0);
    const auto row = FindZone(zone);
    if (!row)
        return;
    textRewardStep->SetText(Format("{0}: <color=#B2DF4E>{1}", Localize("UI_GuildSweepStep"),
                                   Localize("UI_Dungeon_string55", row->dwZoneChapter)));
    FillRewards(scrollRectReward2, dailyRewards, row->dwSweepReward);
}

// Also the response to a claim: the stored counter is then no longer 0, which takes away the mark
// and disables the button.
void UIGuildMemberDungeon::UpdateDailyReward() {
    const auto& player = GameData::Inst()->UserData();
    const bool claimable = player && player->nDailyGuildDungeonReward == 0 && guildDungeonIndex > 0;
    goDailyRewardNew->SetActive(claimable);
    btnDailyReward->SetInteractable(claimable);
    BadgeManager::InstanceCheck("InterGuildMember.BadgeDungeonReward");
}

void UIGuildMemberDungeon::OnClickPrevChapter() {
    // The flag is false at chapter 1, so the number does not fall below it.
    if (prevChapter)
        SetChapter(curChapter - 1);
}

void UIGuildMemberDungeon::OnClickNextChapter() {
    if (nextChapter)
        SetChapter(curChapter + 1);
}

void UIGuildMemberDungeon::OnHelp() {
    ShowHelpPopup("UI_Guild_DungeonHelp");
}

void UIGuildMemberDungeon::OnClickAuto(bool on) {
    if (StageManager::Inst)
        StageManager::Inst->SetDungeonPass(on);
}

void UIGuildMemberDungeon::OnClickSweep() {
    Send_DailyGuildDungeonReward(Bind(this, &UIGuildMemberDungeon::UpdateDailyReward));
}

bool UIGuildMemberDungeon::Send_DailyGuildDungeonReward(Callback<> response) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_DAILY_GUILD_DUNGEON_REWARD>())
        return false;
    const auto store = [](const _PACKET_RESPONSE_DAILY_GUILD_DUNGEON_REWARD& reply) {
        // Stores the server's value instead of assuming that the claim went through.
        if (const auto& player = GameData::Inst()->UserData())
            player->nDailyGuildDungeonReward = reply.nDailyGuildDungeonReward;
        BadgeManager::InstanceCheck("InterGuildMember.BadgeDungeonReward");
    };
    Network::Packets().Send_DailyGuildDungeonReward(
        Waiting<_PACKET_RESPONSE_DAILY_GUILD_DUNGEON_REWARD>(StoreReply(store, IfSucceeded(std::move(response)))));
    // False means that an earlier claim is still awaited and nothing was sent.
    return true;
}

void UIGuildMemberDungeon::OnClickEnter() {
    // Bound to this tab, since EnterZone needs the chapter chosen here.
    InterDungeonList::EnterDungeon(ZONETYPE_GUILD_DUNGEON, Bind(this, &UIGuildMemberDungeon::EnterZone), {});
}

void UIGuildMemberDungeon::OnClickEquipSkill() {
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(ZONETYPE_GUILD_DUNGEON);
}

void UIGuildMemberDungeon::EnterZone() {
    // The enter button follows the same flag, but this runs later as a callback, so the condition
    // is tested again. The message names the chapter and stage that dwCondition stands for.
    if (!enterCondition) {
        const auto [chapter, stage] = TableHelper::GetChapterStage(dwCondition);
        MessageBox::Set(
            {.title = Localize("UI_message_1"), .message = Localize("IG_string_szText_177", chapter, stage)});
        return;
    }
    const auto& player = GameData::Inst()->UserData();
    // A player in a zone of another type has to leave it first. An unknown zone does not block the
    // move.
    if (const auto here = player ? FindZone(player->nZone) : nullptr; here && here->dwZoneType != ZONETYPE_FIELD) {
        MessageBox::Set({.title = Localize("UI_message_1"), .message = Localize("UI_Dungeon_string41")});
        return;
    }
    // zoneID comes from the last SetChapter that found its zone, which is the chapter on display.
    if (StageManager::Inst)
        StageManager::Inst->StageChange(zoneID);
    if (const Ref<InterGuildMember> window = InterGuildMember::Opened())
        window->OnClose();
}
