/*
 * Measures the developer tools over the hub: the frame in which the console takes in lines logged
 * by other threads, how its scrolling cost grows with the number of rows, and the opening of the
 * stat table. The console figures share ListingConsole, which brings the console up by submitting
 * a command as if typed. The stat table is filled by a server reply made here and run through the
 * packet events.
 */
#include "devtools/ability/UIAbilityDetail.h"
#include "devtools/console/ConsoleLogScroller.h"
#include "devtools/console/UIConsole.h"
#include "engine/time/Loop.h"
#include "engine/widgets/controls/InputField.h"
#include "flow/state/GameData.h"
#include "growth/character/InterCharacter.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/Screens.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterWait.h"

#include <stdexcept>
#include <thread>

// The developers' log console and stat table.

namespace {

constexpr int kThreads = 4;
// Four threads of 250 lines give the 1,000 lines that the console must take over.
constexpr int kLinesEach = 250;
constexpr int32_t kAbilities = 270;

/// The console over the hub, listing the engine's messages.
Ref<UIConsole> ListingConsole() {
    ShowRichPlayerOverHud();
    const Ref<UIConsole> console = UIConsole::Open();
    if (!console)
        throw std::runtime_error("the console did not open");
    console->OnOpen();
    // The command goes through the input field and the submit handler, the way a typed one does,
    // and the frames after it let the list fill.
    console->Object()->FindDescendant("input")->GetComponent<InputField>()->SetText(UIConsole::kVelmLog);
    console->OnClickSubmit();
    StepFrames(2);
    return console;
}

/// The time of a frame in which the list scrolls, with that many rows in it.
double SecondsToScroll(int rows) {
    const Ref<UIConsole> console = ListingConsole();
    for (int i = 0; i < rows; ++i)
        UIConsole::AddText("a line that the developer typed", "");
    StepFrames();
    const Ref<ListView> list = console->Scroller()->Scroller();
    // More rows than were added are fine, as the console may also list the engine's own messages;
    // fewer would make the ratio meaningless.
    if (list->RowCount() < rows)
        throw std::runtime_error("the console did not list the rows");
    float position = 0;
    return SecondsPerCall([&] {
        // Moves on by 37 and wraps at the end: with a range of 100 it goes 37, 74, 11. The lower
        // bound of 1 keeps std::fmod from dividing by zero, which would give NaN, when the list is
        // too short to scroll.
        position = std::fmod(position + 37, std::max(list->ScrollSize(), 1.0f));
        list->SetScrollPosition(position);
        Loop::Step();
    });
}

} // namespace

FIGURE("devtools.console_take_ms") {
    const Ref<UIConsole> console = ListingConsole();
    // Lines may be there already, so the check at the end counts from here.
    const size_t before = console->Scroller()->Logs().size();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kLinesEach; ++i)
                Log::Info("a worker's line");
        });
    // Joining first means that all the lines are logged before the measured frame, and that the
    // cost of logging them stays out of it. The empty action leaves just the frame to time.
    for (std::thread& thread : threads)
        thread.join();
    const double milliseconds = MillisecondsToFrame([] {});
    if (console->Scroller()->Logs().size() < before + kThreads * kLinesEach)
        throw std::runtime_error("the console did not take the lines over");
    return milliseconds;
}

FIGURE("devtools.console_list_ratio") {
    // A result near 1 means that a frame costs about the same with a hundred times the rows; 0.6
    // ms against 0.2 ms would give 3.
    return SecondsToScroll(10000) / SecondsToScroll(100);
}

FIGURE("devtools.ability_detail_open_ms") {
    ShowRichPlayerOverHud();
    const auto& player = GameData::Inst()->UserData();
    // Set before the window opens, so that it sees a developer from the start.
    player->ePermission = Zelqor::Enum::PERMISSION_DEVELOPER;
    const auto window = UGUIManager::Open<InterCharacter>();
    auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_PC_INFO>();
    reply->nReturnCode = 1;
    reply->llAbility = SharedList<int64_t>::Make(kAbilities);
    reply->LastAbility = player->LastAbility.Clone();
    for (SharedList<int64_t>* system :
         {&reply->ItemSystem, &reply->SkillSystem, &reply->GrowthSystem, &reply->BuffSystem, &reply->TitleSystem,
          &reply->RelicSystem, &reply->PvpSystem, &reply->MercenarySystem, &reply->FigureSystem, &reply->GoldCardSystem,
          &reply->BattleConjurantSystem, &reply->DungeonMasterSystem, &reply->Relic2System, &reply->ArcanaSystem,
          &reply->GuardianCardSystem, &reply->PlunderSystem}) {
        *system = SharedList<int64_t>::Make(kAbilities);
        // Every third value is zero and the rest differ: 0, 1001, 1002, 0, 1004 and so on up to
        // 1269. That is 180 non-zero values in each of the 16 lists.
        for (int32_t a = 0; a < kAbilities; ++a)
            system->TrySet(a, a % 3 == 0 ? 0 : 1000 + a);
    }
    Network::Packets().RunEvent(reply->nID, reply);
    InterWait::Show(false);
    StepFrames(2);
    const double milliseconds = MillisecondsToFrame([&] { window->OnClickAbilityDetail(-1); });
    // Without this check a click that opened nothing would pass for a very fast opening.
    if (!window->Object()->FindDescendant("uiAbilityDetail")->ActiveInHierarchy())
        throw std::runtime_error("the stat table did not open");
    return milliseconds;
}
