/*
 * Times the first opening and the reopening of the barracks window with a long soldier list. The
 * barracks are built in memory and set as the player's arcana data before the window opens, and
 * each opening must list every soldier or the figure throws.
 */
#include "flow/state/GameData.h"
#include "mine/barracks/InterMineBarracks.h"
#include "mine/barracks/UISoldierManage.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/Screens.h"
#include "ui/panels/UGUIManager.h"

#include <stdexcept>

// The barracks' soldier management, over four hundred soldiers.

using namespace Zelqor::Struct;

namespace {

constexpr uint32_t kSoldiers = 400;
constexpr int kReopenings = 10;

/// Barracks of level 3 with soldiers of every grade, type and enchant, ten of them in the two teams.
void FourHundredSoldiers() {
    auto barrack = MakeShared<_BARRACK_DATA>();
    barrack->nID = 400001;
    barrack->nLevel = 3;
    // One past the highest serial handed out below, 401 after 400.
    barrack->nSoldierSerial = kSoldiers + 1;
    for (int32_t k = 0; k < 3; ++k)
        barrack->SoldierRecruit.Add(MakeShared<_BARRACK_DATA::_RECRUIT_SLOT>());
    for (uint32_t serial = 1; serial <= kSoldiers; ++serial) {
        auto soldier = MakeShared<_SOLDIER_DATA>();
        soldier->nSerial = serial;
        // The remainder is taken before the multiplication: serial 13 gives 1000 + 5 * 10 = 1050.
        // The ids run from 1000 to 1070.
        soldier->nID = 1000 + serial % 8 * 10;
        soldier->nEnchant = static_cast<int32_t>(serial % 6);
        soldier->nLock = serial % 5 == 0 ? 1 : 0;
        auto ability = MakeShared<_SOLDIER_DATA::_SOLDIER_ABILITY>();
        ability->nType = 2 + static_cast<int32_t>(serial % 3);
        // The id follows the type: serial 13 has type 2 + 1 = 3 and gets 230, while types 2 and 4
        // get 227.
        ability->nID = ability->nType == 3 ? 230 : 227;
        ability->nCount = 200;
        soldier->SpeAbility.Add(ability);
        barrack->SoldierData.Add(soldier);
    }
    // The teams hold serials, not soldier ids. All ten exist above, and none stands in both teams.
    barrack->AttackEquip = SharedList<uint32_t>(std::vector<uint32_t>{1, 2, 3, 4, 5});
    barrack->DefenceEquip = SharedList<uint32_t>(std::vector<uint32_t>{6, 7, 8, 9, 10});
    auto base = MakeShared<_ARCANAMINE_DATA>();
    base->Barrack = barrack;
    GameData::Inst()->SetArcanaData(base);
}

/// A tap on the barracks building: the window opens on the management tab.
double MillisecondsToOpen() {
    Ref<InterMineBarracks> window;
    const double milliseconds = MillisecondsToFrame([&] { window = UGUIManager::Open<InterMineBarracks>(); });
    // Checked after the clock has stopped, with the null test first because the later ones use the
    // window.
    if (!window || !window->IsOpened() || window->SoldierManage()->ListSoldierData().size() != kSoldiers)
        throw std::runtime_error("the barracks do not list the soldiers");
    return milliseconds;
}

void ShowBarracksOverHud() {
    ShowRichPlayerOverHud();
    FourHundredSoldiers();
    StepFrames(2);
}

} // namespace

FIGURE("mine.soldiers_first_open_ms") {
    ShowBarracksOverHud();
    return MillisecondsToOpen();
}

FIGURE("mine.soldiers_reopen_ms") {
    ShowBarracksOverHud();
    double best = MillisecondsToOpen();
    for (int i = 0; i < kReopenings; ++i) {
        InterMineBarracks::Opened()->OnClose();
        StepFrames();
        // The first opening counts towards the best as well, so the result is never above it.
        best = std::min(best, MillisecondsToOpen());
    }
    return best;
}
