/*
 * Stages the trophy window and the magic crystal window in chosen states for the gallery. Two
 * openers do the shared work: they write items, points and relic state into the global player
 * data, then open the window and step frames. The views start from one of these openers and go
 * further by choosing a tab, tapping a button or clicking figures. The player data has to be
 * filled before the window opens, and frames are stepped after input so that its effects can
 * appear.
 */
#include "engine/input/Input.h"
#include "engine/widgets/layout/UIRect.h"
#include "enhance/crystal/InterMagicCrystal.h"
#include "enhance/trophies/InterTrophy.h"
#include "enhance/trophies/UIInventoryTrophy.h"
#include "enhance/trophies/UIItemInfoTrophy.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "gallery/Gallery.h"
#include "protocol/Enums.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/Items.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"

using namespace SampleItems;
using Zelqor::Struct::_USER_DATA;

namespace {

// Both ids are relative to the sample trophy, so changing that constant moves all three together.
constexpr int32_t kGreenTrophy = kTrophy - 20;
constexpr int32_t kRedTrophy = kTrophy + 20;

_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// Taps a control of the window, as the player would.
void TapNamed(const Ref<SceneObject>& window, std::string_view name) {
    // The window's own children are searched first, then the whole UI, so a view can also tap a
    // control that lies outside the window it passes. The name must exist in one of the two, since
    // the result is used at once.
    const Ref<SceneObject> target = window->FindDescendant(name);
    const Ref<SceneObject> found = target ? target : UGUIManager::Inst()->Object()->FindDescendant(name);
    const Vec2 at = found->GetComponent<UIRect>()->WorldRect().Center();
    // Press and release land on the same point, with a frame between them so that they are not
    // handled together.
    Input::Inject({.type = InputEvent::Type::PointerDown, .position = at});
    StepFrames();
    Input::Inject({.type = InputEvent::Type::PointerUp, .position = at});
    StepFrames(2);
}

/// The essence that pays for trophy levels.
void GiveEssence(int64_t amount) {
    // The row's key is the trophy id times 100 plus 1, so an id of 123 would give 12301. Taking
    // the paid item from that row keeps the essence in step with the table.
    const auto level = TableManager::instance().mTableItemIntensionTrophy.Find(kTrophy * 100 + 1);
    Player().llPoint.TrySet(TableHelper::ItemPoint(level->dwConsumeItem), amount);
}

/// Four trophies, the second of them worn, and the first shown in the details.
Ref<InterTrophy> OpenTrophies() {
    Give({.nItemID = kTrophy, .nEnchant = 5, .nExpansionLevel = 2, .nSlotID = 1}, &_USER_DATA::TrophyData);
    Give({.nItemID = kRedTrophy, .nEnchant = 15, .nSlotID = 2}, &_USER_DATA::TrophyData);
    Give({.nItemID = kGreenTrophy, .nSlotID = 3}, &_USER_DATA::TrophyData);
    Give({.nItemID = kGreenTrophy, .nEnchant = 2, .nSlotID = 4}, &_USER_DATA::TrophyData);
    // The worn list holds slot ids, so the 2 stands for the red trophy given above, and the zeros
    // leave the other places empty.
    Player().nEquipTrophy = {0, 2, 0, 0};
    GiveEssence(900);
    const auto window = UGUIManager::Open<InterTrophy>();
    StepFrames(2);
    // The lookup goes by item id and slot id, and the 1 has to match the slot given to the first
    // trophy.
    window->uiItemInfoTrophy->SetItemNode(InventoryData::FindItemNode({kTrophy, 1}));
    StepFrames(2);
    return window;
}

/// Figures of the three kinds, some enchanted, locked or worn, for the crystal to eat.
Ref<InterMagicCrystal> OpenCrystal() {
    // Three families, four grades and three copies make 36 figures in slots 101 to 136. The first
    // id is 160000 + 2 * 10 + 1 = 160021, and only the last copy of each is enchanted.
    int32_t slotID = 100;
    for (const int32_t family : {160000, 170000, 180000})
        for (const int32_t grade : {2, 3, 4, 5})
            for (int32_t copy = 0; copy < 3; ++copy)
                Give({.nItemID = family + grade * 10 + 1,
                      .nEnchant = copy == 2 ? 3 : 0,
                      .nExpansionLevel = copy,
                      .nSlotID = ++slotID},
                     &_USER_DATA::FigureData);
    // These slots hold the first two copies of 160021, so the numbering above must keep starting
    // at 101.
    Player().nFigureLockList = {101, 102};
    if (!Player().Relics2Data)
        Player().Relics2Data = MakeShared<Zelqor::Struct::_RELICS2_DATA>();
    Player().Relics2Data->nItemID = InterMagicCrystal::kCrystalID;
    Player().Relics2Data->nLevel = 3;
    Player().Relics2Data->llExp = 1200;
    const auto window = UGUIManager::Open<InterMagicCrystal>();
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_OPENS(InterTrophy) {
    OpenTrophies();
}

GALLERY_VIEW(InterTrophy_Contest) {
    Gallery::Choose(OpenTrophies()->Object(), "tabTrophyContest");
}

GALLERY_VIEW(InterTrophy_Options) {
    Gallery::Choose(OpenTrophies()->Object(), "tabTrophyOptions");
}

GALLERY_VIEW(UIItemEnchantTrophy) {
    TapNamed(OpenTrophies()->Object(), "buttonEnchant");
}

GALLERY_VIEW(UIItemEnchantTrophyMax) {
    const auto window = OpenTrophies();
    // The order matters: the frames stepped after the first tap let its result appear before the
    // second button is sought.
    TapNamed(window->Object(), "buttonEnchant");
    TapNamed(window->Object(), "buttonEnchnatMax");
}

GALLERY_OPENS(InterMagicCrystal) {
    const auto window = OpenCrystal();
    // The positions count from zero, so the window has to offer at least ten candidates.
    for (const size_t card : {7, 8, 9})
        window->OnClickRelic(window->Candidates().at(card));
    StepFrames(2);
}

GALLERY_VIEW(InterMagicCrystal_Costumes) {
    Gallery::Choose(OpenCrystal()->Object(), "tabCostume");
}

GALLERY_VIEW(InterMagicCrystal_TwoLevels) {
    const auto window = OpenCrystal();
    // The plain figures of the highest grades, enough for two levels.
    const auto candidates = window->Candidates();
    int32_t taken = 0;
    // Walks from the back and stops after six picks. Of the 36 figures that OpenCrystal gives, 24
    // have no enchantment and two of those are locked, which leaves 22 to choose from.
    for (auto card = candidates.rbegin(); card != candidates.rend() && taken < 6; ++card)
        if (!(*card)->locked && (*card)->itemData->nEnchant == 0) {
            window->OnClickRelic(*card);
            ++taken;
        }
    StepFrames(2);
}

GALLERY_VIEW(UIRelics02Mission) {
    TapNamed(OpenCrystal()->Object(), "buttonMissions");
}

GALLERY_VIEW(UIRelics02Mission_Crystal) {
    // One mission claimed, one met and waiting, one still ahead.
    Player().Relic2MissionData = {};
    // The list was emptied just before, so these three are the only missions in it, and they are
    // in place before the window opens.
    for (const auto [id, state] :
         {std::pair{2001U, Zelqor::Enum::RELICS2MISSION_COMPLETE},
          std::pair{2002U, Zelqor::Enum::RELICS2MISSION_REGIST}, std::pair{2003U, Zelqor::Enum::RELICS2MISSION_NONE}}) {
        auto mission = MakeShared<Zelqor::Struct::_RELICS2_MISSION>();
        mission->nMissionID = id;
        mission->nMissionState = state;
        Player().Relic2MissionData.Add(mission);
    }
    const auto window = OpenCrystal();
    TapNamed(window->Object(), "buttonMissions");
    Gallery::Choose(window->Object(), "ladder2");
}
