/*
 * Shows the player's character sheet, with profile, guild, titles and two lists of stats, and
 * handles the change of nickname. OnOpen only sends a request; the window appears when the reply
 * reaches OnPcInfo, which keeps each system's share in llAbilityDetail and draws everything
 * through UpdateData. selectedAbility decides whether the lists show the player's own stats or one
 * system's share. A new nickname passes a prompt, the ban list, a web check and a confirmation
 * before the game request goes out, and the reply is stored in the client's state before the
 * window redraws.
 */
#include "growth/character/InterCharacter.h"

#include "battle/hud/InterInGame.h"
#include "core/numbers/BigNumber.h"
#include "devtools/ability/UIAbilityDetail.h"
#include "devtools/command/DevConsole.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "net/PacketManager.h"
#include "net/web/Leaderboard.h"
#include "protocol/Enums.h"
#include "protocol/ErrorCode.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "social/profile/InterProfileImage.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/hero/AbilityRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/UICommon.h"
#include "ui/UILevelInfo.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(InterCharacter);

using namespace Zelqor::Enum;
using Zelqor::Packet::_PACKET_RESPONSE_CHANGE_NICKNAME;
using Zelqor::Packet::_PACKET_RESPONSE_PC_INFO;

namespace {

/// The groups of stat lines by the `show` of their rows, in the order in which they are shown.
struct StatGroup {
    // Compared with the `show` of the table's rows. DrawStats skips rows with 0, so a group
    // numbered 0 would stay empty.
    int32_t show;
    std::string_view title;
    // 1 puts the group in abilityScroll1, any other value in abilityScroll2.
    int32_t pos;
};
constexpr StatGroup kGroups[] = {
    {11, "UI_Message10", 1}, {12, "UI_Message11", 1}, {13, "UI_Message12", 1},
    {14, "UI_Message13", 1}, {15, "UI_Message14", 1}, {16, "UI_Message15", 1},
    {27, "UI_Message16", 2}, {28, "UI_Message17", 2}, {29, "UI_Message18", 2},
};
/// Its lines are the final stats, from the text values of LastAbility.
constexpr int32_t kFinalStats = 11;
// Subtracted from a row's ability index to get its place in LastAbility: 1003 reads entry 3.
constexpr int32_t kFirstFinalStat = 1000;
// Used here only for the prompt's button; the balance after a change is taken from the reply, not
// worked out from this.
constexpr int32_t kNicknamePrice = 500;
constexpr int32_t kDiamondItem = 1;
// Matched by position with the attack, health and defence multipliers in OnPcInfo, so the order
// must stay the same in both.
constexpr std::array kDungeonMasterAbilities{RAID2_DUNGEON_ATTACK_PERCENT, RAID2_DUNGEON_HP_PERCENT,
                                             RAID2_DUNGEON_DEFENCE_PERCENT};

const Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// A flag or emblem of the guild; blank for an id without a picture.
void ShowGuildPicture(const Ref<Image>& image, int32_t profileID) {
    if (!image)
        return;
    // Ids of 0 or less are not looked up; cast to unsigned, -1 would become 4294967295.
    const auto row =
        profileID > 0 ? TableManager::instance().mTableProfile.Find(static_cast<uint32_t>(profileID)) : nullptr;
    // The colour does the blanking, because without a row no new picture is set on the image.
    image->SetColor(row ? Color::White() : UICommon::colorEmpty);
    if (row)
        GameData::SetAtlasImage(image, "Profile", row->szImage);
}

/// The reply's arrays of each system, in the order of `selectedAbility`.
std::array<SharedList<int64_t>, InterCharacter::kSystems> SystemsOf(const _PACKET_RESPONSE_PC_INFO& reply) {
    // The position is what links a system to its choice: entry 0 is read for choice 1, and
    // kShareNames holds the same systems one place later. A system added to one list must go to
    // the matching place in the other, or a choice would show another system's numbers.
    return {reply.ItemSystem,     reply.SkillSystem,           reply.GrowthSystem,
            reply.BuffSystem,     reply.TitleSystem,           reply.RelicSystem,
            reply.PvpSystem,      reply.MercenarySystem,       reply.FigureSystem,
            reply.GoldCardSystem, reply.BattleConjurantSystem, reply.DungeonMasterSystem,
            reply.Relic2System,   reply.ArcanaSystem,          reply.GuardianCardSystem,
            reply.PlunderSystem};
}

/// The choices of the developer controls: the player's own stats, then each system's share.
constexpr std::array<std::string_view, InterCharacter::kSystems + 1> kShareNames{"UI_character_all",
                                                                                 "UI_character_system_items",
                                                                                 "UI_character_system_skills",
                                                                                 "UI_character_system_growth",
                                                                                 "UI_character_system_buffs",
                                                                                 "UI_character_system_titles",
                                                                                 "UI_character_system_relics",
                                                                                 "UI_character_system_pvp",
                                                                                 "UI_character_system_mercenaries",
                                                                                 "UI_character_system_figures",
                                                                                 "UI_character_system_gold_cards",
                                                                                 "UI_character_system_conjurants",
                                                                                 "UI_character_system_dungeon_master",
                                                                                 "UI_character_system_crystals",
                                                                                 "UI_character_system_mining",
                                                                                 "UI_character_system_guardians",
                                                                                 "UI_character_system_plunder"};

void Tell(std::string_view key, int32_t blame = 0) {
    MessageBox::Set({.message = TableHelper::GetLocalization(key), .blame = blame});
}

} // namespace

void InterCharacter::OnCreate() {
    interInGame = InterInGame::Find();
    UpdateLanguage();
}

void InterCharacter::UpdateLanguage() {
    std::vector<std::string> names;
    // The names keep the order of kShareNames, so an entry's index equals the value of
    // selectedAbility: 0 is the player's own stats and 3 the growth system.
    for (const std::string_view key : kShareNames)
        names.push_back(TableHelper::GetLocalization(key));
    dropShares->SetOptions(std::move(names));
}

// Opening and closing

void InterCharacter::OnOpen() {
    // Reset together with the drop-down, so that the control and the lists agree at each opening.
    selectedAbility = 0;
    dropShares->SetValueSilently(0);
    Controls::SetActive(goAbilityDetail, MayInspect());
    // Stays up until OnPcInfo takes it down; the window itself is not opened before then.
    InterWait::Show(true);
    Send_PcInfo(Bind(this, &InterCharacter::OnPcInfo));
}

void InterCharacter::OnPcInfo(const _PACKET_RESPONSE_PC_INFO& reply) {
    llAbilityDetail = SystemsOf(reply);
    // The trophies' dungeon-master multipliers are the client's to know; the sheet shows them as rates.
    const auto [attack, health, defence] = TableHelper::GetDungeonMasterEquipAbility();
    // A reference into the client's stored user data, so the rates written below are also what
    // GetAbility returns for choice 0.
    SharedList<int64_t>& abilities = GameData::Inst()->UserData()->llAbility;
    const std::array multipliers{attack, health, defence};
    // Rates are stored in ten-thousandths: a multiplier of 1.25 becomes 12500, and the cast drops
    // any smaller fraction.
    for (size_t i = 0; i < multipliers.size(); ++i)
        abilities.TrySet(kDungeonMasterAbilities[i], static_cast<int64_t>(multipliers[i] * 10000));
    // Reached for refused replies as well, so the wait sign goes away either way and the sheet
    // opens with the state at hand.
    InterWait::Show(false);
    InterBase::OnOpen();
    UpdateData();
}

void InterCharacter::OnClose() {
    InterBase::OnClose();
}

// Drawing

void InterCharacter::UpdateData() {
    const Zelqor::Struct::_USER_DATA& player = Player();
    // Without a stat list the whole sheet is left as it was, name and guild included.
    if (!player.llAbility)
        return;
    UpdateProfile();
    // Names typed by players pass through Literal here, in DrawGuild and in OnNicknameChanged, so
    // that a name looks the same wherever the sheet draws it.
    Controls::SetText(textName, RichText::Literal(player.szNickName));
    uiLevelInfo->SetLevel(player.llPoint.At(LEVEL), player.llPoint.At(LEVEL2));
    DrawGuild();
    DrawStats();
    DrawTitles();
}

void InterCharacter::UpdateProfile() {
    // Blanked first, so that an id without a row leaves no earlier picture showing.
    profile->SetColor(UICommon::colorEmpty);
    const auto row = TableManager::instance().mTableProfile.Find(static_cast<uint32_t>(Player().nProfileID));
    if (!row)
        return;
    GameData::SetAtlasImage(profile, "Profile", row->szImage);
    profile->SetColor(Color{1, 1, 1, 1});
}

void InterCharacter::DrawGuild() {
    const auto& guild = InterGuildMember::GuildData();
    // Both tests are needed: the guild data must be that of the player's own guild, and without
    // the first test a player with id 0 would match guild data whose id is 0 too.
    const bool inGuild = Player().nGuildID() > 0 && guild->nGuildID == Player().nGuildID();
    Controls::SetActive(goGuild, inGuild);
    if (!inGuild)
        return;
    ShowGuildPicture(guildIconFlag, guild->nFlag);
    ShowGuildPicture(guildIconEmblem, guild->nEmblem);
    if (guildName)
        guildName->SetText(RichText::Literal(guild->szGuildName));
}

void InterCharacter::DrawStats() {
    std::vector<OrderData> groups;
    // Built in step with kGroups, so that one index serves both: rows are sorted in by the
    // position found in kGroups, and the drawing loop reads kGroups[i] for groups[i].
    for (const StatGroup& group : kGroups)
        groups.push_back({.pos = group.pos, .stringKey = std::string(group.title)});
    for (const Shared<_TABLE_ABILITY_ORDER>& row : TableManager::instance().mTableAbilityOrder.Values()) {
        if (row->show == 0)
            continue;
        const auto* group = std::ranges::find(kGroups, row->show, &StatGroup::show);
        // A row whose `show` has no group is logged and left out, since its position would lie one
        // past the end of `groups`.
        if (group == std::end(kGroups)) {
            Log::Error("{0}: show:{1}", "IG_Ability_Order", row->show);
            continue;
        }
        groups[group - std::begin(kGroups)].list.Add(row);
    }

    abilityScroll1->Clear();
    abilityScroll2->Clear();
    const Zelqor::Struct::_USER_DATA& player = Player();
    // Each group gets its heading, even when no line follows it.
    for (size_t i = 0; i < groups.size(); ++i) {
        const OrderData& group = groups[i];
        const Ref<AbilityScroll>& list = group.pos == 1 ? abilityScroll1 : abilityScroll2;
        const Ref<Text> title = list->AddString2(Format("- {0} -", TableHelper::GetLocalization(group.stringKey)));
        if (title)
            title->SetColor(UICommon::ColorARGB(255, 97, 192, 238));
        for (const Shared<_TABLE_ABILITY_ORDER>& row : group.list) {
            if (kGroups[i].show == kFinalStats) {
                // The final stats come as text and are read as BigNumber. They bypass GetAbility,
                // so they stay the same whichever system is chosen.
                const std::string value = player.LastAbility.At(row->abilityIndex() - kFirstFinalStat);
                if (const Ref<AbilityValue> line = list->AddAbility(row, BigNumber(value)))
                    line->Select(true);
                continue;
            }
            const int64_t value = GetAbility(selectedAbility, row->abilityIndex());
            // A system's share leaves out the stats it adds nothing to, while the player's own
            // list keeps its zeros.
            if (selectedAbility != 0 && value == 0)
                continue;
            list->AddAbilityTruncate(row, value, row->GetMaxValue());
        }
    }
}

void InterCharacter::DrawTitles() {
    std::string titles;
    // An id of 0 is an empty slot. Ids 5, 0 and 9 give two titles, each followed by a space.
    for (const uint32_t id : Player().EquipTitle)
        if (id != 0)
            titles += GameData::GetColorTitle(static_cast<int32_t>(id)) + " ";
    Controls::SetText(textTitle, titles);
}

int64_t InterCharacter::GetAbility(int32_t ability, int32_t index) const {
    // Choice 0 reads the player's own stats and choices 1 to kSystems read llAbilityDetail one
    // place lower, so choice 3 reads entry 2. Any other choice gives 0.
    if (ability == 0)
        return Player().llAbility.At(index);
    if (ability >= 1 && ability <= static_cast<int32_t>(kSystems))
        return llAbilityDetail[static_cast<size_t>(ability - 1)].At(index);
    return 0;
}

// The controls

bool InterCharacter::MayInspect() {
    return DevConsole::IsPermitted();
}

void InterCharacter::OnClickAbilityDetail(int32_t ability) {
    // Tested at each call as well, because OnOpen only hides the control.
    if (!MayInspect())
        return;
    // -1 is no system: it opens the detail window with all the shares and leaves the sheet's
    // choice as it is.
    if (ability == -1) {
        uiAbilityDetail->OnOpen(llAbilityDetail);
        return;
    }
    selectedAbility = ability;
    // Keeps the drop-down in step when the choice was made by another control.
    dropShares->SetValueSilently(ability);
    UpdateData();
}

void InterCharacter::OnBtnProfile() {
    UGUIManager::Open<InterProfileImage>();
}

void InterCharacter::OnBtnGuide() {
    MessageBox::Set({.title = TableHelper::GetLocalization("UI_Info_szText_1"),
                     .message = TableHelper::GetLocalization("UI_Info_szText_detail_info_1"),
                     .state = MessageBox::BS_NONE,
                     .alignment = TextAlign::Left,
                     .close = true});
}

// The nickname

void InterCharacter::OnBtnNickName() {
    using Customizing = MessageBox::MessageData::ButtonCustomizing;
    // Kept in a member because OnNicknameEntered reads the typed name back from its inputText.
    nicknamePrompt = MakeShared<MessageBox::MessageData>(MessageBox::MessageData{
        .title = TableHelper::GetLocalization("UI_nickname1"),
        .message = TableHelper::GetLocalization("UI_nickname2"),
        .callback = Bind(this, &InterCharacter::OnNicknameEntered),
        .state = MessageBox::BS_OK,
        .close = true,
        .inputBox = true,
        .placeHolder = TableHelper::GetLocalization("UI_nickname3"),
        .inputContentType = InputContentType::Alphanumeric,
        .button1 = Customizing{.type = Customizing::kTextAndItem,
                               .text = TableHelper::GetLocalization("UI_nickname4"),
                               .itemId = kDiamondItem,
                               .count = kNicknamePrice},
    });
    MessageBox::Set(nicknamePrompt);
}

void InterCharacter::OnNicknameEntered(bool confirmed) {
    if (!confirmed || !nicknamePrompt)
        return;
    // Takes the name out and leaves the field empty, so that the same entry is not read twice.
    const std::string name = std::exchange(nicknamePrompt->inputText, {});
    // A banned name is refused here, before any web request is made.
    if (TableHelper::IsBannedName(name))
        return Tell("UI_Login_Create_05");
    // The name is copied into the callback, since it must still be there when the web reply
    // arrives after this method has returned.
    const auto checked = [window = Ref(this), name](Network::WebOutcome outcome, const Network::WebReply& reply) {
        if (window)
            window->OnNicknameChecked(name, outcome, reply);
    };
    Network::Leaderboard::instance()->Request("checknickname",
                                              {{"playerid", GameData::Inst()->playerID}, {"nickname", name}}, checked);
}

void InterCharacter::OnNicknameChecked(std::string name, Network::WebOutcome outcome, const Network::WebReply& reply) {
    if (outcome != Network::WebOutcome::OK)
        return;
    // Only code 1 lets the name through. ERROR_REGIST_NICKNAME has its own message; any other code
    // gets the one that a banned name gets.
    if (const int32_t code = reply.ReturnCode(); code != 1)
        return Tell(code == Zelqor::ErrorCode::ERROR_REGIST_NICKNAME ? "UI_Login_Create_04" : "UI_Login_Create_05", 1);
    // Runs only from the confirmation box, so it holds its own copy of the name and a reference to
    // a window that may have closed by then.
    const auto send = [window = Ref(this), name] {
        // An earlier change may still be unanswered when the player confirms; a second request is
        // then not sent.
        if (Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_CHANGE_NICKNAME>())
            return;
        Network::Packets().Send_ChangeNicknameWithString(
            HandleReply([window](const _PACKET_RESPONSE_CHANGE_NICKNAME& reply) {
                // A refused change leaves the stored name and the balance untouched.
                if (reply.nReturnCode <= 0) {
                    UIPlayerInfo::ErrorSign(1);
                    return;
                }
                // The client state takes the new name even when the sheet has gone meanwhile. A reply without a
                // name is no change of it, and its balance, read as 0, is none either.
                if (reply.szNickName.empty())
                    return;
                const Shared<Zelqor::Struct::_USER_DATA>& player = GameData::Inst()->UserData();
                player->szNickName = reply.szNickName;
                player->llPoint.TrySet(DIAMOND, reply.Diamond);
                // OnNicknameChanged refreshes the HUD as well, so the HUD is looked up directly
                // only when the window is gone.
                if (window)
                    window->OnNicknameChanged(reply);
                else if (const Ref<InterInGame> hub = InterInGame::Find())
                    hub->UpdateData();
            }),
            name);
    };
    MessageBox::Confirm(Localize("UI_nickname5", name), send);
}

void InterCharacter::OnNicknameChanged(const _PACKET_RESPONSE_CHANGE_NICKNAME& reply) {
    // The stored name has been replaced by the time this runs; what remains is to redraw the
    // sheet's text and the HUD, which is skipped if OnCreate found none.
    Controls::SetText(textName, RichText::Literal(reply.szNickName));
    if (interInGame)
        interInGame->UpdateData();
}
