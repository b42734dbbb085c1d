/*
 * Checks how a table passes a reply to the listeners bound to its packet id and what single result
 * comes back. The fixture's Run sends a blank reply through the table, while Noting leaves a
 * letter in order and Count raises calls, so a test can tell who ran and in what sequence.
 * One-shot listeners serve a single dispatch, so a second Run shows what is still bound.
 */
#include "net/ListenerTable.h"

#include "net/EventHelper.h"
#include "protocol/packets/ConnectionPackets.h"
#include "support/ExpectLog.h"

#include <gmock/gmock.h>

using Reply = Zelqor::Packet::_PACKET_RESPONSE_HEARTBEAT;
using Listener = Network::ReplyListener<Reply>;

namespace {

struct Listeners : testing::Test {
    int32_t Count(Reply&) { return ++calls; }
    Listener Noting(char letter, int32_t result) {
        return [this, letter, result](const Reply&) {
            order += letter;
            return result;
        };
    }
    int32_t Run() { return table.Run(Reply::kId, MakeShared<Reply>()); }

    Network::ListenerTable table;
    std::string order;
    int32_t calls = 0;
};

TEST_F(Listeners, ThePermanentOneRunsFirstAndTheLowerResultCounts) {
    // Zero is the ceiling of the combined result: 7 alone gives 0, -5 beside 1 gives -5, and 1
    // alone gives 0 again.
    table.AddOnce(Reply::kId, Noting('o', 7));
    EXPECT_EQ(Run(), 0);
    table.AddOnce(Reply::kId, Noting('o', -5));
    table.Add(Reply::kId, Noting('p', 1));
    EXPECT_EQ(Run(), -5);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(order, "opop");
}

TEST_F(Listeners, TheSameOperationIsBoundOnceAndCanBeRemoved) {
    // Each call builds a new delegate, so a match must come from the same object and method.
    // Remove has to clear the permanent and the one-shot binding, or the last Run would raise
    // calls above 1.
    const auto counter = [this] { return Listener(Bind<Listeners>(this, &Listeners::Count)); };
    table.AddOnce(Reply::kId, counter());
    table.AddOnce(Reply::kId, counter());
    Run();
    table.Add(Reply::kId, counter());
    table.AddOnce(Reply::kId, counter());
    table.Remove(Reply::kId, counter());
    Run();
    EXPECT_EQ(calls, 1);
}

TEST_F(Listeners, AOneShotListenerBoundDuringItsOwnDispatchIsDropped) {
    table.AddOnce(Reply::kId, Listener([this](const Reply&) {
                      // Binding from inside the running one-shot must not survive the dispatch; if
                      // it did, the second Run would add an x.
                      table.AddOnce(Reply::kId, Noting('x', 0));
                      return 0;
                  }));
    Run();
    Run();
    EXPECT_EQ(order, "");
}

TEST_F(Listeners, OneThatThrowsIsUnboundAndKeepsNobodyFromTheReply) {
    ExpectLog expected("broken");
    table.AddOnce(Reply::kId, Listener([](const Reply&) -> int32_t { throw std::runtime_error("broken"); }));
    table.AddOnce(Reply::kId, Noting('a', -5));
    EXPECT_EQ(Run(), -5);
    // The second Run finds the thrower gone, so the message is logged once in total.
    Run();
    EXPECT_EQ(expected.Count(), 1);
}

TEST_F(Listeners, HasBoundWantsAnUnbrokenRun) {
    const Listener a = Noting('a', 0), b = Noting('b', 0), c = Noting('c', 0);
    // The first operand is taken by value because += changes it, while a, b and c are const.
    const auto join = [](Listener first, const Listener& second) { return first += second; };
    const Listener all = join(join(a, b), c);
    EXPECT_TRUE(EventHelper::HasBound(all, join(b, c)));
    EXPECT_FALSE(EventHelper::HasBound(all, join(a, c)));
    EXPECT_FALSE(EventHelper::HasBound(all, Listener()));
    EXPECT_FALSE(EventHelper::HasBound(Listener(), a));
}

} // namespace
