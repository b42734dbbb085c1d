/*
 * Drives the on-screen console: typed lines, keywords, engine messages from other threads, the
 * counters in the monitor line, and the console being destroyed and made again. Lines and messages
 * go into a store first and reach Logs in a later frame, while the console is shown. So the tests
 * submit or log, step a frame, and only then read the list or the monitor. Counters and switches
 * are reached through static calls, which work without a console too.
 */
#include "devtools/console/ConsoleLog.h"
#include "devtools/console/ConsoleLogScroller.h"
#include "devtools/console/UIConsole.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/controls/InputField.h"
#include "support/ExpectLog.h"
#include "ui/UIPlayerInfo.h"
#include "ui/UITest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

constexpr Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

class ConsoleTest : public UITest {
protected:
    ConsoleTest() { Make(); }
    ~ConsoleTest() override {
        // A test may have destroyed its console already and cleared the reference.
        if (console)
            console->Object()->DestroyNow();
    }

    // Apart from the constructor, so that a test can replace a console it has destroyed. The frame
    // at the end lets the new one settle.
    void Make() {
        console = Resources::RequireTemplate(UIConsole::fileName)
                      ->Instantiate(Layer(UGUIManager::UIGroup::InGame))
                      ->GetComponent<UIConsole>();
        StepFrames();
    }
    // Goes through the input field and the submit handler, the way a typed line does.
    void Submit(std::string_view text) const {
        console->Object()->FindDescendant("input")->GetComponent<InputField>()->SetText(text);
        console->OnClickSubmit();
    }
    const std::vector<ConsoleLogScroller::LogData>& Logs() const { return console->Scroller()->Logs(); }
    std::string Monitor() const {
        return console->Object()->FindDescendant("textMonitor")->GetComponent<Text>()->GetText();
    }
    /// The rows of that text, since with velmLog on the engine's own messages are listed too.
    std::vector<int32_t> RowsOf(std::string_view text) const {
        std::vector<int32_t> rows;
        for (size_t i = 0; i < Logs().size(); ++i)
            if (Logs()[i].text == text)
                rows.push_back(static_cast<int32_t>(i));
        return rows;
    }
    // Null if the list has no cell for that row. Only rows in view can be counted on, so jump to a
    // row before asking for it.
    Ref<ConsoleLog> Row(int32_t index) const {
        const auto cell = console->Scroller()->Scroller()->CellAt(index);
        return cell ? cell.As<ConsoleLog>() : nullptr;
    }

    Ref<UIConsole> console;
};

TEST_F(ConsoleTest, TypedLinesAreListedAndTheKeywordsSwitchWithoutBeingListed) {
    EXPECT_TRUE(UIConsole::Attached());
    EXPECT_EQ(UIConsole::Inst(), console);
    const auto keywords = console->Object()->FindDescendant("keywords")->GetComponent<DropDown>();
    EXPECT_THAT(keywords->Options(), testing::ElementsAre("", "autoScroll", "velmLog"));
    EXPECT_FALSE(console->Object()->FindDescendant("goDetail")->ActiveSelf());

    // A keyword is copied into the field, and the same one can be picked again.
    keywords->SetValue(2);
    EXPECT_EQ(console->Object()->FindDescendant("input")->GetComponent<InputField>()->GetText(), "velmLog");
    // Falling back to no choice is what lets the same keyword be picked twice.
    EXPECT_EQ(keywords->GetValue(), DropDown::kNone);
    console->OnClickSubmit();
    EXPECT_TRUE(UIConsole::VelmLog());
    // Each submit of a keyword flips its switch, so two of them restore the earlier state. For
    // autoScroll, that is on.
    Submit("velmLog");
    EXPECT_FALSE(UIConsole::VelmLog());
    Submit("autoScroll");
    Submit("autoScroll");
    EXPECT_TRUE(console->AutoScroll());
    // An empty line is dropped: the list below holds one entry, not two.
    Submit("");
    Submit("<b>spawn boss</b>");
    EXPECT_THAT(Logs(), testing::IsEmpty()) << "taken over only late in the frame";
    StepFrames();

    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_EQ(Logs()[0].type, UIConsole::kTyped);
    const Ref<ConsoleLog> row = Row(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Object()->Name(), "Cell 0");
    EXPECT_EQ(row->text->GetColor(), kGrey);
    EXPECT_THAT(row->text->GetText(), testing::HasSubstr("spawn boss"));

    // A typed line's detail names its kind by number.
    row->OnClick();
    const Ref<SceneObject> detail = console->Object()->FindDescendant("goDetail");
    EXPECT_TRUE(detail->ActiveSelf());
    EXPECT_EQ(detail->SiblingIndex(), static_cast<int32_t>(detail->Parent()->Children().size()) - 1);
    const std::string shown = detail->FindDescendant("textDetail")->GetComponent<Text>()->GetText();
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(shown.rfind("<align=\"left\">5 ", 0), 0u) << shown;
    // Literal keeps the typed bold tags as plain text instead of letting them format the detail.
    EXPECT_EQ(ConsoleLogScroller::DetailText(Logs()[0]),
              Format("<align=\"left\">5 {0}\n\n{1}\n\n\n", Logs()[0].time, RichText::Literal("<b>spawn boss</b>")));
}

TEST_F(ConsoleTest, AWarningFromAWorkerThreadIsListedOnceInYellowAtTheNextFrame) {
    // The common part of both warnings, so this one expectation covers the two.
    const ExpectLog expected("slow table");
    // Joined before the frame is stepped, so the message is certain to be in the store by then.
    std::thread([] { Log::Warning("slow table before"); }).join();
    StepFrames();
    EXPECT_THAT(RowsOf("slow table before"), testing::IsEmpty()) << "engine messages wait for velmLog";
    // The second number counts warnings: 1 here, and 2 after the next one, although only the
    // second is listed.
    EXPECT_THAT(Monitor(), testing::MatchesRegex("[0-9]+, 1, 0 Exception: 0 Assert: 0 Packet: 0"))
        << "but they are counted";

    Submit("velmLog");
    std::thread([] { Log::Warning("slow table after"); }).join();
    // The thread has finished, yet the list doesn't change until a frame takes the message over.
    EXPECT_THAT(RowsOf("slow table after"), testing::IsEmpty());
    StepFrames();
    const std::vector<int32_t> rows = RowsOf("slow table after");
    ASSERT_EQ(rows.size(), 1u);
    const ConsoleLogScroller::LogData& log = Logs()[static_cast<size_t>(rows[0])];
    EXPECT_EQ(log.type, static_cast<int32_t>(LogLevel::Warning));
    EXPECT_THAT(log.text2, testing::Not(testing::IsEmpty())) << "the stack trace";
    EXPECT_EQ(ConsoleLogScroller::DetailText(log).rfind("<align=\"left\">Warning ", 0), 0u);
    // With velmLog on, other engine messages may push this row out of view, and then it would have
    // no cell.
    console->Scroller()->Scroller()->JumpToRow(rows[0]);
    ASSERT_TRUE(Row(rows[0]));
    EXPECT_EQ(Row(rows[0])->text->GetColor(), kYellow);
    EXPECT_THAT(Monitor(), testing::MatchesRegex("[0-9]+, 2, 0 Exception: 0 Assert: 0 Packet: 0"));
    // Further frames must not take the same message over again.
    StepFrames(3);
    EXPECT_EQ(RowsOf("slow table after").size(), 1u);
}

TEST_F(ConsoleTest, ClearEmptiesTheListAndTheCountersAndLeavesTheMonitorUntilTheNextCount) {
    Submit("one");
    // Counts a failed request under number 5, shown as Packet, without listing a line.
    UIPlayerInfo::ErrorSign(1);
    UIPlayerInfo::ErrorSign(1);
    StepFrames();
    EXPECT_THAT(Monitor(), testing::EndsWith("Packet: 2"));
    ASSERT_EQ(Logs().size(), 1u);

    console->OnClickClear();
    EXPECT_THAT(Logs(), testing::IsEmpty());
    EXPECT_EQ(console->Scroller()->Scroller()->RowCount(), 0);
    EXPECT_EQ(UIPlayerInfo::ErrorCount(5), 0);
    StepFrames();
    // The monitor text is only rewritten at a new count, so the old total stays although the
    // counter is 0 already.
    EXPECT_THAT(Monitor(), testing::EndsWith("Packet: 2"));
    UIPlayerInfo::ErrorSign(1);
    StepFrames();
    // 1 and not 3: the clear reset the counter itself.
    EXPECT_THAT(Monitor(), testing::EndsWith("Packet: 1"));
}

TEST_F(ConsoleTest, WithoutAConsoleTheLogGoesUncountedButFailedRequestsCount) {
    console->Object()->DestroyNow();
    console = nullptr;
    // The counters outlive a console and may hold earlier counts, so the checks compare with these
    // instead of 0.
    const int32_t warnings = UIPlayerInfo::ErrorCount(2);
    const int32_t failures = UIPlayerInfo::ErrorCount(5);
    {
        const ExpectLog expected("unheard");
        Log::Warning("unheard");
    }
    EXPECT_EQ(UIPlayerInfo::ErrorCount(2), warnings);
    UIPlayerInfo::ErrorSign(1);
    EXPECT_EQ(UIPlayerInfo::ErrorCount(5), failures + 1);
}

TEST_F(ConsoleTest, WhatComesWhileHiddenIsTakenOverOnceShown) {
    console->OnClose();
    // A hidden console still accepts the line; it waits in the store until OnOpen and the next
    // frame.
    Submit("while away");
    StepFrames(2);
    EXPECT_THAT(Logs(), testing::IsEmpty());
    console->OnOpen();
    StepFrames();
    EXPECT_EQ(Logs().size(), 1u);
}

// Threads hand their messages to a store that outlives the console, which goes with the hub at any moment.
TEST_F(ConsoleTest, ThreadsLogWhileConsolesAreDestroyedAndMadeAgain) {
    // Shared with the writer thread, hence atomic. The writer refers to these locals and must be
    // joined before they go.
    std::atomic<bool> done = false;
    std::atomic<int> writes = 0;
    std::atomic<int> attachedSeen = 0;
    std::thread writer([&] {
        while (!done) {
            // Static calls, made with no regard to whether a console exists at that moment.
            UIConsole::LogVelm(2, "from the writer", "trace");
            UIConsole::UpdateMonitor("summary");
            UIConsole::AddText("typed", "");
            attachedSeen += UIConsole::Attached() ? 1 : 0;
            ++writes;
        }
    });
    // On a busy machine the writer may get its first turn late, or none while a console is there: the rounds go on
    // until it has written beside one, within a time that no machine needs.
    while (writes == 0)
        std::this_thread::yield();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int round = 0; round < 20 || (attachedSeen == 0 && std::chrono::steady_clock::now() < end); ++round) {
        // Every new console starts with velmLog off, so each round switches it on to have the
        // writer's messages listed as well.
        Submit("velmLog");
        StepFrames();
        console->Object()->DestroyNow();
        EXPECT_FALSE(UIConsole::Attached());
        std::this_thread::yield();
        Make();
    }
    // Set before the join, or the writer would never leave its loop.
    done = true;
    writer.join();
    EXPECT_GT(attachedSeen.load(), 0);

    // A new console starts empty, with the engine's messages off.
    console->Object()->DestroyNow();
    // With no console attached the line is dropped, not kept for the next one.
    UIConsole::AddText("to nobody", "");
    Make();
    EXPECT_FALSE(UIConsole::VelmLog());
    EXPECT_THAT(Logs(), testing::IsEmpty());
    EXPECT_EQ(Monitor(), "");
}

} // namespace
