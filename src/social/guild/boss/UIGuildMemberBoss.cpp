/*
 * Draws the guild boss tab and leads from it to the reward popup, the server ranking, the skill
 * editor and the battle. UpdateData ranks the guild's members first, writing each place into the
 * shared member records, and then spreads them over the top rows, the scrolling list and the
 * player's own row, all of which take their texts from UpdateGuildMemberItem. The static
 * listDamage has to be filled by SetListDamage before StepOf can turn damage into a step.
 * UpdateReward runs at the end of each redraw and again when the reward popup closes.
 */
#include "social/guild/boss/UIGuildMemberBoss.h"

#include "battle/stage/StageManager.h"
#include "core/GameUtils.h"
#include "engine/base/StableSort.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "modes/dungeons/InterDungeonList.h"
#include "protocol/Enums.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/detail/InterPlayerDetail.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/boss/UIGuildMemberBossDamageReward.h"
#include "social/guild/boss/UIGuildMemberBossRanking.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/GuildRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/HelpPopup.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIGuildMemberBoss);

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

constexpr uint32_t kBossZone = 22001;
// Sorts behind the real places, so members without damage end up at the bottom of the list and
// take none of the top rows.
constexpr int32_t kNoRank = 999;

void OpenDetail(int32_t playerID) {
    if (const auto sheet = UGUIManager::GetUI<InterPlayerDetail>())
        sheet->Open(playerID);
}

} // namespace

// Only capacity is set aside here; the list stays empty until SetListDamage runs, and 101 is no
// upper limit.
std::vector<double> UIGuildMemberBoss::listDamage = [] {
    std::vector<double> list;
    list.reserve(101);
    return list;
}();

double BossRankingData::Damage() const {
    return GameUtils::GetNumber(damage, unit);
}

void UIGuildMemberBoss::SetListDamage() {
    listDamage.clear();
    // The leading 0 moves the table's steps to index 1 and up, which makes an index in the list
    // the step number itself. Steps at 100 and 500 give {0, 100, 500}, and a damage of 300 then
    // belongs to index 1, the first step.
    listDamage.push_back(0);
    for (const auto& step : TableManager::instance().mTableGuildBossStepReward.Values())
        if (step)
            listDamage.push_back(step->Damage());
}

int32_t UIGuildMemberBoss::StepOf(double damage) {
    return GameUtils::GetIndex(listDamage, damage).index;
}

// Looks through the player's own reward entries, not the step table, so a step without an entry
// does not count. One entry that is both reached and still at 0 is enough.
bool UIGuildMemberBoss::IsReward() {
    const auto& player = GameData::Inst()->UserData();
    if (!player)
        return false;
    const double damage = player->GuildBossDamage();
    for (const auto& entry : player->BossDamageReward)
        if (entry && entry->damage <= damage && entry->nGetReward == 0)
            return true;
    return false;
}

void UIGuildMemberBoss::RankByDamage(const SharedList<Shared<_GUILD_MEMBER_DATA>>& members) {
    if (!members)
        return;
    // Only this copy of the pointers is sorted. The guild's own list keeps its order, while Rank
    // is written into the records it shares.
    std::vector<Shared<_GUILD_MEMBER_DATA>> order;
    for (const auto& member : members)
        if (member)
            order.push_back(member);
    StableSort(order, [](const auto& x, const auto& y) { return x->Damage() > y->Damage(); });
    int32_t position = 1;
    // Equal damage still gets separate places, and the position moves on only for members with
    // damage: 500, 500, 200 and 0 become ranks 1, 2, 3 and 999.
    for (const auto& member : order)
        member->Rank = member->Damage() == 0 ? kNoRank : position++;
}

// Reads Rank as it stands, so RankByDamage has to run before a row is drawn.
void UIGuildMemberBoss::UpdateGuildMemberItem(const Shared<_GUILD_MEMBER_DATA>& member,
                                              const Ref<GuildMemberItem>& row) {
    if (!row)
        return;
    if (member && member->Damage() > 0) {
        Controls::SetText(row->TextData(), Localize("UI_Dungeon_string55", StepOf(member->Damage())));
        Controls::SetText(row->TextItemValue(), GameUtils::GetUnitNumber(member->Damage(), 2));
        Controls::SetText(row->TextLeftInfo(), Localize("UI_Rangking7", member->Rank));
    } else {
        // A row may have shown a participant before, so all three texts are written here too.
        Controls::SetText(row->TextData(), {});
        Controls::SetText(row->TextItemValue(), "0");
        Controls::SetText(row->TextLeftInfo(), "<color=#a0a0a0>" + Localize("UI_NotParticipating"));
    }
}

void UIGuildMemberBoss::OnCreate() {
    guildMemberItemMy->Clear();
    guildMemberItemMy->onDetail = &OpenDetail;
    for (const Ref<GuildMemberItem>& row : guildMemberItemRankers)
        row->onDetail = &OpenDetail;
    guildMemberItemScrollerRanking->onDetail = &OpenDetail;
    // List rows are drawn by the same function as the fixed rows, which keeps their texts alike.
    guildMemberItemScrollerRanking->onDrawData = [](const Ref<GuildMemberItem>& row,
                                                    const Shared<_GUILD_MEMBER_DATA>& member,
                                                    int32_t) { UpdateGuildMemberItem(member, row); };
    // StepOf reads this list for each row with damage, so it is filled before the tab draws its
    // members.
    SetListDamage();
}

void UIGuildMemberBoss::UpdateData() {
    // Everything is hidden first, and only the rows that find a member are shown again. With two
    // participants the third place stays hidden.
    guildMemberItemMy->Object()->SetActive(false);
    for (const Ref<GuildMemberItem>& row : guildMemberItemRankers)
        row->Object()->SetActive(false);
    auto others = SharedList<Shared<_GUILD_MEMBER_DATA>>::Make();

    // Everyone the guild lists is ranked, applicants too, as the member ranking tab does; one who has dealt
    // nothing shows as not taking part.
    std::vector<Shared<_GUILD_MEMBER_DATA>> byRank;
    if (const auto& guild = InterGuildMember::GuildData(); guild && guild->GuildMember) {
        // Has to come before the sort below, which reads the Rank written here.
        RankByDamage(guild->GuildMember);
        for (const auto& member : guild->GuildMember)
            if (member)
                byRank.push_back(member);
    }
    // Members without damage all share rank 999; a stable sort leaves them in the guild's order.
    StableSort(byRank, [](const auto& x, const auto& y) { return x->Rank < y->Rank; });

    bool anyTop = false;
    for (const auto& member : byRank) {
        // Rank 1 uses row 0. A member whose place has no row in guildMemberItemRankers goes to the
        // list instead of being dropped.
        if (member->Rank >= 1 && member->Rank <= 3 &&
            static_cast<size_t>(member->Rank) <= guildMemberItemRankers.size()) {
            const Ref<GuildMemberItem>& row = guildMemberItemRankers[static_cast<size_t>(member->Rank - 1)];
            row->Object()->SetActive(true);
            row->SetData(member);
            UpdateGuildMemberItem(member, row);
            // Comes after UpdateGuildMemberItem, which would otherwise write the place text back
            // beside the medal.
            if (const Ref<Image>& medal = row->ImageLeft()) {
                // The medal stands in for the place, as in the server's ranking.
                Controls::SetText(row->TextLeftInfo(), {});
                medal->Object()->SetActive(true);
                GameData::SetAtlasImage(medal, "UIAtlas",
                                        GameData::RankSpriteName[static_cast<size_t>(member->Rank - 1)]);
            }
            anyTop = true;
        } else {
            others.Add(member);
        }
    }

    // The player's own row is an extra one; the same member also appears in the top rows or the
    // list.
    if (const auto& own = InterGuildMember::MyGuildMemberData()) {
        guildMemberItemMy->Object()->SetActive(true);
        guildMemberItemMy->SetData(own);
        guildMemberItemMy->SetBGType(1);
        UpdateGuildMemberItem(own, guildMemberItemMy);
        if (const Ref<Image>& medal = guildMemberItemMy->ImageLeft()) {
            const bool ranked = own->Rank >= 1 && own->Rank <= 3;
            // The same row is reused at each update, so the medal also has to be switched off once
            // the player is no longer among the first three.
            medal->Object()->SetActive(ranked);
            if (ranked) {
                Controls::SetText(guildMemberItemMy->TextLeftInfo(), {});
                GameData::SetAtlasImage(medal, "UIAtlas", GameData::RankSpriteName[static_cast<size_t>(own->Rank - 1)]);
            }
        }
    }

    guildMemberItemScrollerRanking->list = others;
    guildMemberItemScrollerRanking->ReloadData(0);
    // Ranks start at 1 as soon as anyone has dealt damage, so an empty top means that nobody has
    // taken part, even though the list below may still show members.
    goEmptyMessageRank->SetActive(!anyTop);
    UpdateReward();
}

// Also bound as the reward popup's onClosing, so that claims made there clear the mark on this
// tab.
void UIGuildMemberBoss::UpdateReward() {
    goRewardNew->SetActive(IsReward());
    BadgeManager::InstanceCheck("InterGuildMember.BadgeBossReward");
}

// The popup is loaded on first use and may not exist yet. Closing it through OnClose also runs
// onClosing, and with it UpdateReward.
void UIGuildMemberBoss::OffDamageReward() {
    if (uiDamageReward && uiDamageReward->Object()->ActiveSelf())
        uiDamageReward->OnClose();
}

void UIGuildMemberBoss::OnHelp() {
    ShowHelpPopup("UI_GuildBoss_Help");
}

// Loaded through the parent window at the first press and kept for later ones. Without a parent
// window nothing opens, and the next press tries again.
void UIGuildMemberBoss::OnDamageReward() {
    if (!uiDamageReward)
        if (const auto window = GetComponentInParent<InterBase>())
            uiDamageReward = window->LoadUI<UIGuildMemberBossDamageReward>(
                "Datas/UI/ScriptPrefab/Window/UIGuildMemberBossDamageReward");
    if (!uiDamageReward)
        return;
    uiDamageReward->OnOpen();
    uiDamageReward->onClosing = Bind(this, &UIGuildMemberBoss::UpdateReward);
}

void UIGuildMemberBoss::OnAllBossRanking() {
    if (!uiBossRanking)
        if (const auto window = GetComponentInParent<InterBase>())
            uiBossRanking =
                window->LoadUI<UIGuildMemberBossRanking>("Datas/UI/ScriptPrefab/Window/UIGuildMemberBossRanking");
    if (uiBossRanking)
        uiBossRanking->OnOpen();
}

// The move itself is handed over as a callback; being static, EnterZone needs nothing from this
// tab.
void UIGuildMemberBoss::OnClickEnter() {
    InterDungeonList::EnterDungeon(ZONETYPE_GUILD_BOSS, &UIGuildMemberBoss::EnterZone, {});
}

void UIGuildMemberBoss::OnClickEquipSkill() {
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(ZONETYPE_GUILD_BOSS);
}

void UIGuildMemberBoss::EnterZone() {
    const auto& player = GameData::Inst()->UserData();
    const auto here = player ? TableManager::instance().mTableZone.Find(static_cast<uint32_t>(player->nZone)) : nullptr;
    // Only a known zone of another type blocks the move. Without a player, or with a zone id that
    // has no row, `here` is null and the move goes on.
    if (here && here->dwZoneType != ZONETYPE_FIELD) {
        MessageBox::Set({.title = Localize("UI_message_1"), .message = Localize("UI_Dungeon_string41")});
        return;
    }
    // Cleared before the stage changes, so that the count does not carry over from the earlier
    // battle.
    GameData::Inst()->nDamageCount = 0;
    if (StageManager::Inst)
        StageManager::Inst->StageChange(kBossZone);
    if (const Ref<InterGuildMember> window = InterGuildMember::Opened())
        window->OnClose();
}
