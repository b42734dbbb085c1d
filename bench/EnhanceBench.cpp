/*
 * Measures the enhancement windows: the reply to an option reroll, the first and repeated openings
 * of the combine and crystal screens, the crystal's automatic pick, and draw calls. Each figure
 * first loads the sample tables and a sample player, hands the player to GameData and opens the
 * HUD. Server replies are built here and run through the packet events, so the times are the
 * client's alone. The timed openings end with a call to Painted, which brings the drawing's
 * preparation into the result.
 */
#include "battle/hud/InterInGame.h"
#include "engine/render/Display.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Toggle.h"
#include "enhance/combine/UICombineFigure.h"
#include "enhance/combine/UIGradeSelect.h"
#include "enhance/crystal/InterMagicCrystal.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/treasure/InterTreasure.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "ui/popups/InterWait.h"

#include <chrono>
#include <stdexcept>

// The option window.

namespace {

constexpr int32_t kOptionSword = 10021;
constexpr int kRerolls = 100;
/// Rows of the equipment's option group.
constexpr std::array kOptionRows{101, 102, 103, 104};

// Differs between calls just in the grade, which all four lines share, so a reply can change what
// the window shows while the item stays the same.
Shared<Zelqor::Struct::_ITEM_DATA> OptionSword(int32_t grade) {
    const auto sword = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    sword->nItemID = kOptionSword;
    sword->nCount = 1;
    sword->nEnchant = 200;
    sword->nExpansionLevel = 4;
    for (const int32_t row : kOptionRows) {
        const auto line = MakeShared<Zelqor::Struct::_RANDOM_ABILITY>();
        line->nGroup = row;
        line->nGrade = static_cast<Zelqor::Enum::eITEMGRADE>(grade);
        sword->RandomAbility.Add(line);
    }
    sword->Safety();
    return sword;
}

/// The option window over the bag, over the HUD, on a sword with four opened lines.
Ref<UIItemOption> ShowOptions() {
    UseVirtualTime();
    LoadSampleTables();
    const auto player = ReadSamplePlayer("mid-game");
    // The sword must be among the player's items before GameData gets the player, since the window
    // is later opened by the item's id alone.
    Zelqor::Extensions_Struct::UpdateItemData(player->ItemData, OptionSword(2));
    player->llPoint.TrySet(Zelqor::Enum::OPTION_SMITHING_STONE, 1'000'000);
    GameData::Inst()->UpdateUserData(player);
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    StepFrames(2);
    const auto inventory = UGUIManager::Open<InterInventory>();
    InterWait::Show(false);
    StepFrames(2);
    const Ref<UIItemOption> window = inventory->uiItemInfo->itemInfoEquip->uiItemOption();
    window->OnOpen(kOptionSword);
    // Lets the window settle, so that neither its opening nor its first layout falls into what the
    // caller measures.
    StepFrames(2);
    return window;
}

} // namespace

FIGURE("enhance.reroll_request_ms") {
    const Ref<UIItemOption> window = ShowOptions();
    const auto select = SharedList<int32_t>::Make(UIItemOption::kSelects);
    double total = 0;
    for (int i = 0; i < kRerolls; ++i) {
        // Sent anew in each round, so that every reply has a request and its handler before it.
        // The sending is not timed.
        UIItemOption::Send_OptionChange(kOptionSword, 1, 6, select, Bind(window, &UIItemOption::response_Update));
        const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_OPTION_CHANGE>();
        reply->nReturnCode = 1;
        // The grades run 1, 2, 3, 4, 1 and so on. Each reply thus differs from the one before, and
        // the first also from the opening sword's grade 2, so the window has something new to show
        // every time.
        reply->ItemData = OptionSword(1 + i % 4);
        reply->OPTION_SMITHING_STONE = 1'000'000 - i;
        const auto start = std::chrono::steady_clock::now();
        Network::Packets().RunEvent(reply->nID, reply);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The frame runs after the clock has stopped: the figure is the mean cost of handling a
        // reply, without the drawing that follows.
        StepFrames();
    }
    return total / kRerolls;
}

FIGURE("enhance.option_draw_calls") {
    ShowOptions();
    // The capture renders the frame whose draw calls are then read, so it has to come first.
    Display::Capture();
    return Display::DrawCalls();
}

// The combine screens.

namespace {

constexpr int32_t kCombinedUnits = 1000;
/// Monster figures of the three grades that combine.
constexpr int32_t kFirstFigure = 160041;
// The grades' ids lie 10 apart: 160041, 160051 and 160061.
constexpr int32_t kFigureGrades = 3;
constexpr int kReopenings = 10;

/// A thousand figures that the combine screen lists, each a piece of its own.
void FillFigures(Zelqor::Struct::_USER_DATA& player) {
    // Replaces whatever figures the sample player had, so the count is exactly 1,000 in every run.
    player.FigureData = Zelqor::Extensions_Struct::ItemList::Make();
    for (int32_t i = 0; i < kCombinedUnits; ++i) {
        const auto piece = MakeShared<Zelqor::Struct::_ITEM_DATA>();
        // The grades take turns, which gives 334 figures of the first and 333 of each of the
        // others.
        piece->nItemID = kFirstFigure + i % kFigureGrades * 10;
        piece->nCount = 1;
        // Slot numbers run from 1 to 1,000 without a repeat, which tells apart figures that share
        // an item id.
        piece->nSlotID = i + 1;
        piece->Safety();
        player.FigureData.Add(piece);
    }
}

Ref<InterInventory> ShowInventory() {
    UseVirtualTime();
    LoadSampleTables();
    const auto player = ReadSamplePlayer("mid-game");
    FillFigures(*player);
    GameData::Inst()->UpdateUserData(player);
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    const auto window = UGUIManager::Open<InterInventory>();
    InterWait::Show(false);
    StepFrames(2);
    // Draws the HUD and the bag once before any timing, so that their first drawing is not charged
    // to the combine screen.
    Display::Capture();
    return window;
}

/// From the call up to the end of the first frame, with the screen laid out and its drawing prepared.
double MillisecondsToOpen(const Ref<InterInventory>& window, Ref<UICombineFigure>& screen) {
    const auto start = std::chrono::steady_clock::now();
    // The caller owns the reference: a null one makes this call load the template and store the
    // screen, and later calls with the same reference skip the load. That is the whole difference
    // between a first opening and a reopening here.
    if (!screen)
        screen = window->LoadUI<UICombineFigure>(UICombineFigure::kTemplate);
    screen->OnOpen();
    Loop::Step();
    UGUIManager::Inst()->GetCanvas()->Painted();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

FIGURE("enhance.combine_first_open_ms") {
    const Ref<InterInventory> window = ShowInventory();
    Ref<UICombineFigure> screen;
    return MillisecondsToOpen(window, screen);
}

FIGURE("enhance.combine_reopen_ms") {
    const Ref<InterInventory> window = ShowInventory();
    Ref<UICombineFigure> screen;
    // The first opening also creates the screen that the loop reuses. Its time merely starts the
    // minimum, so the result is the best of 11 openings, which a single disturbed run cannot
    // raise.
    double best = MillisecondsToOpen(window, screen);
    for (int i = 0; i < kReopenings; ++i) {
        // Hidden as the close button hides it, without the inventory's refresh, which no server answers here.
        screen->Object()->SetActive(false);
        // Lets the hiding take effect in a frame of its own, outside the timed part.
        StepFrames();
        best = std::min(best, MillisecondsToOpen(window, screen));
    }
    return best;
}

// The relic crystal.

namespace {

/// The crystal window over the HUD, with a thousand figures to feed it.
void ShowCrystalHud() {
    UseVirtualTime();
    LoadSampleTables();
    const auto player = ReadSamplePlayer("mid-game");
    FillFigures(*player);
    // The player gets fresh crystal data that names just the crystal's item, so earlier progress
    // in the sample does not affect the figures.
    player->Relics2Data = MakeShared<Zelqor::Struct::_RELICS2_DATA>();
    player->Relics2Data->nItemID = InterMagicCrystal::kCrystalID;
    GameData::Inst()->UpdateUserData(player);
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    StepFrames(2);
    // As with the bag, the HUD's first drawing is done before the clock starts.
    Display::Capture();
}

/// From the call up to the end of the first frame, with the window laid out and its drawing prepared.
double MillisecondsToOpenCrystal() {
    const auto start = std::chrono::steady_clock::now();
    // The same call serves both figures. Whether it is a first opening or a reopening depends on
    // whether the caller has opened and closed the window before.
    UGUIManager::Open<InterMagicCrystal>();
    Loop::Step();
    UGUIManager::Inst()->GetCanvas()->Painted();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

FIGURE("enhance.crystal_first_open_ms") {
    ShowCrystalHud();
    return MillisecondsToOpenCrystal();
}

FIGURE("enhance.crystal_reopen_ms") {
    ShowCrystalHud();
    double best = MillisecondsToOpenCrystal();
    for (int i = 0; i < kReopenings; ++i) {
        // Closed through the window's own handler, then given a frame, so that the next opening
        // starts from a closed window.
        UGUIManager::GetUI<InterMagicCrystal>()->OnClose();
        StepFrames();
        best = std::min(best, MillisecondsToOpenCrystal());
    }
    return best;
}

/// Every grade ticked in the automatic pick, which registers the figures one by one, each with the preview, up to
/// the crystal's top.
FIGURE("enhance.crystal_register_ms") {
    ShowCrystalHud();
    // The window, its settling and the ticking of the grades stay outside the timed part, which
    // begins with the button that confirms the pick.
    const Ref<InterMagicCrystal> window = UGUIManager::Open<InterMagicCrystal>();
    StepFrames(2);
    window->OnClickAuto();
    const Ref<UIGradeSelect> grades = window->Object()->GetComponentInChildren<UIGradeSelect>();
    // Takes every toggle under the grade selection, whatever their number, so a grade added to the
    // screen is ticked as well.
    for (const Ref<Toggle>& grade : grades->Object()->GetComponentsInChildren<Toggle>())
        grade->SetIsOn(true);
    const auto start = std::chrono::steady_clock::now();
    grades->OnButton();
    Loop::Step();
    UGUIManager::Inst()->GetCanvas()->Painted();
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // An empty pick would finish at once and look like an excellent result, so it is an error
    // instead.
    if (window->Registered().empty())
        throw std::runtime_error("the automatic pick registered nothing");
    return elapsed;
}

// The treasure window.

FIGURE("enhance.treasure_draw_calls") {
    UseVirtualTime();
    LoadSampleTables();
    const auto player = ReadSamplePlayer("mid-game");
    GameData::Inst()->UpdateUserData(player);
    UGUIManager::LoadManager();
    StepFrames();
    UGUIManager::Open<InterInGame>();
    StepFrames(2);
    UGUIManager::Open<InterTreasure>()->OnTab(InterTreasure::kRelics1);
    // The tab's content gets two frames to appear before the capture; otherwise the count could be
    // that of a half-built window.
    StepFrames(2);
    Display::Capture();
    return Display::DrawCalls();
}
