/*
 * Stages the dungeon list, the normal and stone dungeon windows with their sweep popups, and the
 * rescue window. The views write progress and tickets into the sample player first and open the
 * window second, so that it opens on the staged state. Sweep popups are reached by calling the
 * window's own click handler after a few frames. Windows whose OnOpen() takes an argument are
 * fetched with GetUI() and opened by hand.
 */
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/dungeons/InterDungeonNormal.h"
#include "modes/dungeons/InterDungeonStone.h"
#include "modes/rescue/InterDungeonRescue.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;

namespace {

// Opens the window for one dungeon type at the given progress. A negative ticketPoint leaves the
// player's points alone, and the ticket count is then ignored.
Ref<InterDungeonNormal> OpenStaged(int32_t type, int32_t progress, int32_t ticketPoint, int64_t tickets) {
    const auto& player = GameData::Inst()->UserData();
    Zelqor::Extensions_Struct::UpdateDungeonIndex(player, type, progress);
    // The treasure views pass -1, which must not be used as an index into llPoint.
    if (ticketPoint >= 0)
        CurrentPlayer().llPoint[ticketPoint] = tickets;
    const auto window = UGUIManager::GetUI<InterDungeonNormal>();
    window->OnOpen(type);
    StepFrames(2);
    return window;
}

void OpenSweep(const Ref<InterDungeonNormal>& window) {
    // Expects a window that has already had its frames, as OpenStaged() returns it.
    window->OnClickSweep();
    StepFrames(2);
}

} // namespace

GALLERY_OPENS(InterDungeonList) {
    InterDungeonList::CheckDungeonOpen(401001);
    InterDungeonList::CheckDungeonOpen(403501);
    UGUIManager::Open<InterDungeonList>();
}

GALLERY_OPENS(InterDungeonNormal) {
    OpenStaged(ZONETYPE_PET_DUNGEON, 2013, PET_DUNGEON_CLEARTICKET, 12);
}

GALLERY_VIEW(InterDungeonNormal_Treasure) {
    OpenStaged(ZONETYPE_TREASURE_DUNGEON, 3005, -1, 0);
}

GALLERY_VIEW(InterDungeonNormal_Hoard) {
    // A progress of 0, where the other types are given a stage number, shows the window for a
    // player with no progress in it.
    OpenStaged(ZONETYPE_NEW_TREASURE_DUNGEON, 0, -1, 0);
}

GALLERY_VIEW(InterDungeonNormal_PetSweep) {
    OpenSweep(OpenStaged(ZONETYPE_PET_DUNGEON, 2013, PET_DUNGEON_CLEARTICKET, 12));
}

GALLERY_VIEW(InterDungeonNormal_BlessSweep) {
    OpenSweep(OpenStaged(ZONETYPE_EMBLEM_DUNGEON, 4003, EMBLEM_DUNGEON_TICKET, 250));
}

GALLERY_VIEW(InterDungeonNormal_PatternSweepNoTickets) {
    // Zero is still written, since the ticket point is a real index; the popup therefore has no
    // tickets to spend whatever the sample player held before.
    OpenSweep(OpenStaged(ZONETYPE_PATTERN_DUNGEON, 5002, PATTERN_DUNGEON_CLEARTICKET, 0));
}

GALLERY_OPENS(InterDungeonStone) {
    Zelqor::Extensions_Struct::UpdateDungeonIndex(GameData::Inst()->UserData(), ZONETYPE_ENCHANT_DUNGEON, 1003);
    CurrentPlayer().llPoint[ENCHANT_DUNGEON_CLEARTICKET] = 7;
    UGUIManager::Open<InterDungeonStone>();
}

GALLERY_VIEW(InterDungeonStone_Sweep) {
    // The same staging as for the plain window, repeated because each view has to set up its own
    // state.
    Zelqor::Extensions_Struct::UpdateDungeonIndex(GameData::Inst()->UserData(), ZONETYPE_ENCHANT_DUNGEON, 1003);
    CurrentPlayer().llPoint[ENCHANT_DUNGEON_CLEARTICKET] = 7;
    const auto window = UGUIManager::Open<InterDungeonStone>();
    StepFrames(2);
    window->OnClickSweep();
}

namespace {

// OnOpen() needs the item's table row, so the window can't be opened by name alone. The effect tab
// is chosen last, once the window has its item.
void OpenRescue(int32_t itemID, bool ownedEffect) {
    const auto rescue = UGUIManager::GetUI<InterDungeonRescue>();
    rescue->OnOpen(TableManager::instance().mTableItem.Find(itemID));
    if (ownedEffect)
        Gallery::Choose(rescue->Object(), "tabEffect2");
}

} // namespace

GALLERY_OPENS(InterDungeonRescue) {
    OpenRescue(4001, false);
}

GALLERY_VIEW(InterDungeonRescue_Conjurant) {
    OpenRescue(8001, true);
}
