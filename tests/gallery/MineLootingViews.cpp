/*
 * Registers gallery pages for raiding other players' mines: the target list, the attack and
 * defence logs, and the battle with its results. Armed gives the player tickets and a full team,
 * and both OpenLooting and ShowBattle start with it. No server is asked for targets or logs:
 * OpenLooting raises the list reply itself, and ShowLog parses its entries from kLog. Armed
 * replaces the barracks, so pages that need a low gauge or no team change them after OpenLooting.
 */
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "gallery/LootingSamples.h"
#include "mine/looting/InterMineLootPvp.h"
#include "mine/looting/InterMineLooting.h"
#include "mine/looting/MineLootPvp.h"
#include "mine/looting/UILootingInfoNode.h"
#include "mine/looting/UIMineLooting.h"
#include "mine/looting/UIMineLootingLog.h"
#include "net/PacketManager.h"
#include "net/web/WebReply.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using namespace Zelqor::Struct;

namespace {

Shared<_MINE_LOOTING_DATA> Target(uint32_t id, std::string name, int32_t level, int32_t ore, int32_t guards) {
    auto target = MakeShared<_MINE_LOOTING_DATA>();
    target->PlayerID = id;
    // Keeps the picture within 1 to 3: ID 901 gives 2, 902 gives 3 and 903 gives 1.
    target->ProfileID = 1 + id % 3;
    target->szNickName = std::move(name);
    target->Level = level;
    for (int32_t mine = 0; mine < 3; ++mine) {
        auto held = MakeShared<_MINE_DATA>();
        // Later mines hold less, by integer division: 900 ore gives 900, 450 and 300, with 22, 11
        // and 7 of the second kind.
        held->nSave = ore / (mine + 1);
        held->nSave2 = ore / 40 / (mine + 1);
        target->Mine.Add(held);
    }
    for (int32_t place = 0; place < 5; ++place) {
        const bool guarded = place < guards;
        // There are five places in all, with the guarded ones first. Each names the serial of the
        // soldier added below, and 0 marks an empty place, so two guards give 1, 2, 0, 0, 0.
        target->DefenceEquip.Add(guarded ? uint32_t(place + 1) : 0u);
        if (guarded)
            target->SoldierData.Add(Gallery::SampleSoldier<_MINE_LOOTING_DATA::_SOLDIER_DATA>(uint32_t(place + 1)));
    }
    return target;
}

SharedList<Shared<_MINE_LOOTING_DATA>> Targets() {
    return {Target(901, "Brannoc", 42, 900, 2), Target(902, "Ilsevar", 58, 15000, 5), Target(903, "Quenna", 35, 300, 0),
            Target(904, "Torvald", 71, 240000, 5), Target(905, "Maelis", 50, 1100, 3)};
}

void Armed() {
    GameData& game = *GameData::Inst();
    game.UserData()->llPoint.TrySet(PLUNDER_TICKET, 2);
    // An existing base is kept and only its barracks are replaced; one is made when there is none,
    // since the last line writes into it.
    if (!game.ArcanaData())
        game.SetArcanaData(MakeShared<_ARCANAMINE_DATA>());
    auto barrack = MakeShared<_BARRACK_DATA>();
    barrack->nSoldierGage = 60;
    for (uint32_t serial = 1; serial <= 5; ++serial) {
        barrack->SoldierData.Add(Gallery::SampleSoldier<_SOLDIER_DATA>(serial));
        barrack->AttackEquip.Add(serial);
    }
    game.ArcanaData()->Barrack = barrack;
}

Ref<InterMineLooting> OpenLooting() {
    Armed();
    const auto window = UGUIManager::Open<InterMineLooting>();
    StepFrames(2);
    // Plays the part of the server's answer. It is raised under the packet's own nID after the
    // window has had two frames, and three more follow so that the rows are there when the caller
    // looks for them.
    auto reply = MakeShared<_PACKET_RESPONSE_GET_MINE_LIST>();
    reply->nReturnCode = 1;
    reply->MineList = Targets();
    Network::Packets().RunEvent(reply->nID, reply);
    StepFrames(3);
    return window;
}

// Returns an empty reference when no row has the player ID. Rows exist only after the list reply
// has been handled, so the window should come from OpenLooting.
Ref<UILootingInfoNode> RowOf(const Ref<InterMineLooting>& window, uint32_t id) {
    for (const auto& row : window->Looting()->GetComponentsInChildren<UILootingInfoNode>())
        if (row->PlayerID() == id)
            return row;
    return {};
}

// The first raid's rewards are a tenth of what target 902 holds: 15000, 7500 and 5000 ore give
// 1500, 750 and 500, and 375, 187 and 125 give 37, 18 and 12. Both sides carry the same name and
// level, so one text serves the attack and the defence tab.
constexpr std::string_view kLog = R"({"returncode": 1, "data": [
    {"logserial": 1, "playerid": 902, "attackid": 7, "registtime": "2026-12-30 21:14:05",
     "arcanadata": {"nResult": 1, "Defence": {"szNickName": "Ilsevar", "Level": 58},
                    "Attack": {"szNickName": "Ilsevar", "Level": 58},
                    "MineReward": [{"nNormalCount": 1500, "nRareCount": 37}, {"nNormalCount": 750, "nRareCount": 18},
                                   {"nNormalCount": 500, "nRareCount": 12}]}},
    {"logserial": 2, "playerid": 905, "attackid": 7, "registtime": "2026-12-29 08:02:44",
     "arcanadata": {"nResult": 0, "Defence": {"szNickName": "Maelis", "Level": 50},
                    "Attack": {"szNickName": "Maelis", "Level": 50}, "MineReward": []}}]})";

void ShowLog(int32_t tab) {
    const auto window = OpenLooting();
    const Ref<UIMineLootingLog> log =
        tab == InterMineLooting::kTabAttackLog ? window->AttackLog() : window->DefenceLog();
    // The tab is switched and given a frame before the entries arrive, so they go to the page that
    // is on view.
    window->OnChangeTab(tab);
    StepFrames(1);
    log->TakeLog(*Network::WebReply::Parse(kLog).Read<std::vector<UIMineLootingLog::_MINE_LOG>>("data"));
    StepFrames(3);
}

/// The battle against the second target, from its scene, as far as `seconds` take it.
Ref<InterMineLootPvp> ShowBattle(bool stealth, double seconds) {
    Armed();
    // Set before LoadScene so that the battle counts as playing from the start. It is a static
    // hook and stays in place after this function returns.
    MineLootPvp::isPlaying = [] { return true; };
    // Index 1 is player 902, whose five places are all guarded.
    MineLootPvp::LoadScene(Targets()[1], {}, stealth);
    StepFrames(3);
    StepSeconds(seconds);
    return UGUIManager::GetUI<InterMineLootPvp>();
}

} // namespace

GALLERY_OPENS(InterMineLooting) {
    OpenLooting();
}

GALLERY_VIEW(MineLooting_Selected) {
    const auto window = OpenLooting();
    // The row is looked up by player ID for each selection, so nothing depends on the order of the
    // list. Row 904 is disabled in between, and 902 is the last one selected.
    window->Looting()->SelectNode(RowOf(window, 902));
    window->Looting()->SetNodeDisable(904);
    window->Looting()->SelectNode(RowOf(window, 902));
    StepFrames(2);
}

GALLERY_VIEW(MineLooting_AttackLog) {
    ShowLog(InterMineLooting::kTabAttackLog);
}

GALLERY_VIEW(MineLooting_DefenceLog) {
    ShowLog(InterMineLooting::kTabDefenceLog);
}

GALLERY_VIEW(MineLooting_EmptyLog) {
    const auto window = OpenLooting();
    window->OnChangeTab(InterMineLooting::kTabDefenceLog);
    StepFrames(1);
    window->DefenceLog()->TakeLog({});
    StepFrames(2);
}

GALLERY_VIEW(MineLooting_GaugeQuestion) {
    OpenLooting();
    // Armed sets the gauge to 60 while the window opens, so it is lowered only now, just before
    // the check reads it.
    GameData::Inst()->ArcanaData()->Barrack->nSoldierGage = 20;
    UIMineLooting::CheckSoldierGage({});
    StepFrames(2);
}

GALLERY_VIEW(MineLooting_NoTeam) {
    OpenLooting();
    // Five zeros leave every attack place empty, although the soldiers themselves are still in the
    // barracks.
    GameData::Inst()->ArcanaData()->Barrack->AttackEquip = {0, 0, 0, 0, 0};
    UIMineLooting::CheckEquipAttack();
    StepFrames(2);
}

GALLERY_VIEW(MineLooting_Help) {
    OpenLooting()->Looting()->OnClickHelp();
    StepFrames(2);
}

GALLERY_VIEW(MineLooting_StealthHelp) {
    OpenLooting()->Looting()->OnClickHelp2();
    StepFrames(2);
}

GALLERY_OPENS(InterMineLootPvp) {
    ShowBattle(true, 0.5);
}

GALLERY_VIEW(MineLootPvp_Ready) {
    ShowBattle(false, 0.5);
}

GALLERY_VIEW(MineLootPvp_Fight) {
    // The same battle as MineLootPvp_Ready, taken one second further.
    ShowBattle(false, 1.5);
}

GALLERY_VIEW(MineLootPvp_Battle) {
    ShowBattle(false, 4);
}

GALLERY_VIEW(MineLootPvp_ResultLose) {
    const auto window = ShowBattle(false, 2.5);
    // The battle is stopped at 2.5 seconds and moved to its result by hand, so the page does not
    // depend on who would have won. The state changes first, then the outcome is set: 0 here for a
    // loss, 1 on the next page for a win.
    window->SetState(InterMineLootPvp::State::Result);
    window->SetResult(0);
    StepFrames(2);
}

GALLERY_VIEW(MineLootPvp_ResultWin) {
    const auto window = ShowBattle(false, 2.5);
    window->SetState(InterMineLootPvp::State::Result);
    window->SetResult(1);
    StepFrames(2);
}
