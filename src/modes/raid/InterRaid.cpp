/*
 * Runs the raid lobby on the raid record in GameData and on the step list that LoadSteps takes
 * from the zone table. OnOpen picks the step, then UpdateStep draws what depends on the step and
 * UpdateData what depends on the party, ending in UpdateCost, which decides whether the start
 * button can be pressed. A start may pass through a question about skills before SendRegistMatch;
 * a stop goes to SendUnregistMatch. Successful replies write into the record even if the panel is
 * gone by then. The team and auto choices live in that record too, while the ticket cost stays in
 * the panel.
 */
#include "modes/raid/InterRaid.h"

#include "battle/hud/InterInGame.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/dungeons/InterDungeonList.h"
#include "protocol/packets/contents/RaidPackets.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/LootRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/StoreReply.h"
#include "ui/hints/HelpPopup.h"
#include "ui/popups/InterAttention.h"

using namespace Zelqor;
using namespace Zelqor::Enum;

DEFINE_TYPE(InterRaid);

namespace {

/// What the lobby shows of the party: a party under way or over counts as none.
enum class Lobby { None, Matching, Ready };

// Reward groups are found by base plus step, counted from 0: step 2 reads groups 103 and 203.
constexpr uint32_t kGearGroups = 101;
constexpr uint32_t kPetGroups = 201;

Lobby LobbyState() {
    const auto raid = GameData::Inst()->RaidInfo();
    if (!raid || raid->nPartyID == 0)
        return Lobby::None;
    switch (raid->eState) {
    case eRAID_PARTY_STATE_REGIST: return Lobby::Matching;
    case eRAID_PARTY_STATE_READY: return Lobby::Ready;
    default: return Lobby::None;
    }
}

int64_t Tickets() {
    return CurrentPlayer().llPoint.At(RAID_TICKET);
}

// The record also holds choices made before there is a party, such as the team and the auto flag,
// so it is made on first need.
Shared<Struct::_RAID_INFO> EnsureRaidInfo() {
    const Ref<GameData> game = GameData::Inst();
    if (!game->RaidInfo())
        game->SetRaidInfo(MakeShared<Struct::_RAID_INFO>());
    return game->RaidInfo();
}

void RefreshHubButton() {
    if (const auto hud = InterInGame::Find())
        hud->UpdateRaidButton();
}

} // namespace

// A step's number is its position in this list, which follows the table's order. Null rows are
// left out here, so OnOpen can read each entry without a test.
void InterRaid::LoadSteps() {
    tblZones = SharedList<Shared<_TABLE_ZONE>>::Make();
    for (const auto& zone : TableManager::instance().mTableZone.Values())
        if (zone && zone->dwZoneType == ZONETYPE_RAID)
            tblZones.Add(zone);
}

void InterRaid::OnCreate() {
    LoadSteps();
    baseItem->SetActive(false);
    matchCost = 1;
    // Set silently, as matchCost already holds the cost that belongs to the first toggle.
    if (!tglCost.empty())
        tglCost[0]->SetIsOnSilently(true);
    InterBase::OnCreate();
}

void InterRaid::OnOpen(bool resetTeam) {
    if (tblZones.empty())
        return;
    const auto raid = GameData::Inst()->RaidInfo();
    if (resetTeam && raid && raid->nPartyID == 0)
        raid->teamType = 0;
    const int32_t maxZone = GameData::Inst()->MaxZone();
    // The last step whose condition is met wins. With conditions 10, 20 and 30 and a highest zone
    // of 25, that is step 1.
    suitableStep = -1;
    for (int32_t i = 0; i < tblZones.Count(); ++i)
        if (tblZones[i]->dw_Condition <= maxZone)
            suitableStep = i;
    if (suitableStep < 0)
        return;
    currentStep = suitableStep;
    InterBase::OnOpen();
    // Clearing both flags lets a reopened lobby send again even if an earlier request never got
    // its reply.
    sendRegist = false;
    sendUnregist = false;
    UpdateStep();
    UpdateData();
    tglAuto->SetIsOnSilently(raid && raid->bAutoRaid);
    const int32_t team = raid ? raid->teamType : 0;
    tglSolo->SetIsOnSilently(team == 1);
    tglTeam->SetIsOnSilently(team == 2);
}

void InterRaid::OnClose() {
    const auto raid = GameData::Inst()->RaidInfo();
    // Asked before the base class closes the panel. In a party the chosen cost is kept, since
    // AutoMatching registers with it again.
    if (IsOpened() && !(raid && raid->nPartyID != 0)) {
        matchCost = 1;
        if (!tglCost.empty())
            tglCost[0]->SetIsOnSilently(true);
    }
    InterBase::OnClose();
}

// The zone of the highest open step, not of the step being looked at. It is 0 when there is no
// such row, and SendRegistMatch refuses 0.
uint32_t InterRaid::SuitableZone() const {
    const auto zone = tblZones.At(suitableStep);
    return zone ? zone->dwID : 0;
}

void InterRaid::UpdateStep() {
    // The picture lists are optional fields, so a short list or an empty entry is passed over.
    const auto show = [](const std::vector<Ref<SceneObject>>& objects, size_t index, bool on) {
        if (index < objects.size() && objects[index])
            objects[index]->SetActive(on);
    };
    show(goDecoBoss, 0, currentStep > 0);
    show(goDecoBoss, 1, currentStep > 2);
    show(goIconBoss, 0, currentStep == 0);
    show(goIconBoss, 1, currentStep == 1);
    show(goIconBoss, 2, currentStep > 1);

    const auto zone = tblZones.At(currentStep);
    txtZoneName->SetText(zone ? zone->ZoneName() : "");
    if (txtOpenCondition) {
        // Browsing may go past the open steps. A locked one shows the chapter and stage it needs,
        // with its number counted from 1.
        const bool locked = suitableStep < currentStep;
        txtOpenCondition->Object()->SetActive(locked);
        if (locked && zone) {
            const auto [chapter, stage] = TableHelper::GetChapterStage(zone->dw_Condition);
            txtOpenCondition->SetText(Localize("IG_string_szText_448", chapter, stage, currentStep + 1));
        }
    }

    std::vector<int32_t> items;
    auto& groups = TableManager::instance().mTableItemRewardgroup;
    for (const uint32_t base : {kGearGroups, kPetGroups})
        if (const auto group = groups.Find(base + static_cast<uint32_t>(currentStep)))
            for (const int32_t item : group->dwreward)
                if (item != 0)
                    items.push_back(item);
    // Slots are added but never removed: after five rewards, a step with three reuses the first
    // three and hides the other two.
    while (slots.size() < items.size())
        slots.push_back(baseItem->Instantiate(trScrollview));
    for (size_t k = 0; k < slots.size(); ++k) {
        slots[k]->SetActive(k < items.size());
        if (k < items.size())
            if (const auto slot = slots[k]->GetComponent<ItemSlot>())
                slot->SetTableCount(items[k], 1);
    }
}

void InterRaid::UpdateData() {
    const Lobby state = LobbyState();
    const bool none = state == Lobby::None;
    txtTicket->SetText(Format("{0:#,0}", Tickets()));
    btnStartMatch->Object()->SetActive(none);
    for (const Ref<Toggle>& toggle : tglCost)
        toggle->SetInteractable(none);
    btnStopMatch->Object()->SetActive(!none);
    // Once the party is ready the stop button still shows, but can no longer be pressed.
    btnStopMatch->SetInteractable(state == Lobby::Matching);
    btnPrevStep->SetInteractable(none && currentStep > 0);
    btnNextStep->SetInteractable(none && currentStep < tblZones.Count() - 1);
    goMatchInfo->SetActive(!none);
    goStateMatch->SetActive(state == Lobby::Matching);
    goStateDone->SetActive(state == Lobby::Ready);
    const auto raid = GameData::Inst()->RaidInfo();
    txtMemberCount->SetText(none || !raid ? std::string("0") : Format("{0}", raid->nMemberCount));
    UpdateCost();
}

void InterRaid::UpdateCost() {
    txtCost->SetText(Format("{0}", matchCost));
    const auto raid = GameData::Inst()->RaidInfo();
    // Registration goes to the suitable step, so the button works only while that step is the one
    // shown. Without a raid record no team has been chosen yet, which blocks it as well.
    btnStartMatch->SetInteractable(currentStep == suitableStep && Tickets() >= matchCost && raid &&
                                   raid->teamType != 0);
}

// Only switching on sets the cost; a toggle going off must not bring its own cost back.
void InterRaid::OnClickCost0(bool on) {
    if (on)
        OnClickCost(0);
}

void InterRaid::OnClickCost1(bool on) {
    if (on)
        OnClickCost(1);
}

void InterRaid::OnClickCost2(bool on) {
    if (on)
        OnClickCost(2);
}

void InterRaid::OnClickCost(int32_t index) {
    // Indexes 0, 1 and 2 cost 1, 3 and 5 tickets.
    matchCost = index * 2 + 1;
    UpdateCost();
}

void InterRaid::OnClickPrev() {
    if (currentStep <= 0)
        return;
    --currentStep;
    UpdateStep();
    UpdateData();
}

void InterRaid::OnClickNext() {
    if (currentStep + 1 >= tblZones.Count())
        return;
    ++currentStep;
    UpdateStep();
    UpdateData();
}

void InterRaid::OnClickTeam01() {
    ChangeTeam(1);
}

void InterRaid::OnClickTeam02() {
    ChangeTeam(2);
}

void InterRaid::ChangeTeam(int32_t team) {
    if (team != 1 && team != 2)
        return;
    const auto raid = EnsureRaidInfo();
    // In a party the click is overruled by the registered team, and the toggles below are set back
    // to match it.
    if (raid->nPartyID != 0)
        team = raid->teamType;
    raid->teamType = team;
    tglTeam->SetIsOnSilently(team == 2);
    tglSolo->SetIsOnSilently(team == 1);
    UpdateCost();
}

void InterRaid::OnClickStartMatch() {
    const auto raid = GameData::Inst()->RaidInfo();
    if (Tickets() < matchCost || (raid && raid->nPartyID != 0))
        return;
    // Taken at the click, so the answer to the question registers for this zone even if the lobby
    // has changed meanwhile.
    const uint32_t zone = SuitableZone();
    if (!InterDungeonList::FirstDungeonOpen(ZONETYPE_RAID)) {
        SendRegistMatch(zone);
        return;
    }
    // Keeping the skills registers at once; otherwise the skill editor opens and registers through
    // its callback. Either answer can come after the panel is gone, hence the tests of self.
    InterDungeonList::EquipSkillMessageBox([self = Ref(this), zone](bool asItIs) {
        if (!self)
            return;
        if (asItIs) {
            self->SendRegistMatch(zone);
        } else if (const auto editor = UGUIManager::GetUI<InterSkillSetting>()) {
            editor->Open(ZONETYPE_RAID, [self, zone] {
                if (self)
                    self->SendRegistMatch(zone);
            });
        }
    });
}

void InterRaid::SendRegistMatch(uint32_t zoneID) {
    const auto raid = GameData::Inst()->RaidInfo();
    if (!raid || raid->teamType == 0 || sendRegist || zoneID == 0)
        return;
    // Blocks a second request until the reply, which lifts the block before looking at the return
    // code, so a refused registration can be tried again.
    sendRegist = true;
    Network::Packets().Send_RaidRegistMatch(
        HandleReply([self = Ref(this), zoneID](const Packet::_PACKET_RESPONSE_RAID_REGIST_MATCH& reply) {
            if (self)
                self->sendRegist = false;
            if (reply.nReturnCode <= 0)
                return;
            // Success records only the zone. The party number is not set here, so the lobby does
            // not yet count as matching because of this reply.
            EnsureRaidInfo()->nZoneID = zoneID;
        }),
        zoneID, matchCost, raid->teamType - 1);
}

void InterRaid::OnClickStopMatch() {
    const auto raid = GameData::Inst()->RaidInfo();
    if (raid && raid->nPartyID != 0)
        SendUnregistMatch(SuitableZone());
}

void InterRaid::SendUnregistMatch(uint32_t zoneID) {
    if (sendUnregist)
        return;
    sendUnregist = true;
    Network::Packets().Send_RaidUnregistMatch(
        HandleReply([self = Ref(this)](const Packet::_PACKET_RESPONSE_RAID_UNREGIST_MATCH& reply) {
            if (self)
                self->sendUnregist = false;
            if (reply.nReturnCode <= 0)
                return;
            // Dropping the party number is what makes LobbyState report no party, so it must come
            // before the lobby and the hub button are redrawn. Both the record and the button are
            // updated even without the panel.
            if (const auto raid = GameData::Inst()->RaidInfo())
                raid->nPartyID = 0;
            if (self)
                self->UpdateData();
            RefreshHubButton();
        }),
        zoneID);
}

void InterRaid::OnClickAuto(bool on) {
    // Switching off needs no tickets. A refused switch is undone silently, so this handler is not
    // called again for it.
    if (on && Tickets() < matchCost) {
        tglAuto->SetIsOnSilently(false);
        InterAttention::Set(Localize("IG_string_szText_445"));
        return;
    }
    EnsureRaidInfo()->bAutoRaid = on;
}

// Registers again without the question about skills. Too few tickets end the auto mode in the
// record itself, and the toggle is then set from the record.
void InterRaid::AutoMatching() {
    const auto raid = GameData::Inst()->RaidInfo();
    if (!raid || !raid->bAutoRaid) {
        tglAuto->SetIsOnSilently(false);
        return;
    }
    if (Tickets() < matchCost) {
        raid->bAutoRaid = false;
        InterAttention::Set(Localize("IG_string_szText_445"));
    } else {
        SendRegistMatch(SuitableZone());
    }
    tglAuto->SetIsOnSilently(raid->bAutoRaid);
}

void InterRaid::OnClickEquipSkill() {
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(ZONETYPE_RAID);
}

void InterRaid::OnClickHelp() {
    ShowHelpPopup("IG_string_szText_442");
}
