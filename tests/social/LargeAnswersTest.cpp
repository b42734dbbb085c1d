#include "engine/base/events/PendingWork.h"
#include "engine/os/Device.h"
#include "flow/state/GameData.h"
#include "net/web/ControlService.h"
#include "net/web/Leaderboard.h"
#include "social/mail/InterMail.h"
#include "social/ranking/InterRank.h"
#include "support/ExpectLog.h"
#include "support/PeakMemory.h"
#include "support/ScriptedPeer.h"
#include "ui/UITest.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace {

using namespace std::chrono_literals;

/// A web API that answers every request with a list of `rows` copies of `row` under `member`, written a piece at a
/// time so that the peer's own memory stays out of the figures.
class ListingPeer {
public:
    ListingPeer(std::string_view member, std::string row, int rows)
        : ListingPeer(Format(R"({{"playerid":0,"{0}":[)", member), std::move(row), rows, "]}") {}

    /// The list between `head` and `tail`, which close what `head` opens.
    ListingPeer(std::string head, std::string row, int rows, std::string tail)
        : peer([this, head = std::move(head), row = std::move(row), rows,
                tail = std::move(tail)](const ScriptedPeer::Client& client) {
              if (!Strings::Contains(client.ReadHttpHead(), "Content-Length: 0"))
                  client.ReadThrough("}");
              const size_t length = head.size() + rows * (row.size() + 1) - 1 + tail.size();
              client.Write(Format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {0}\r\n\r\n", length));
              client.Write(head);
              constexpr int kRowsAPiece = 10'000;
              std::string piece;
              for (int i = 0; i < rows; ++i) {
                  piece += row;
                  piece += i + 1 < rows ? "," : tail;
                  if (piece.size() > kRowsAPiece * row.size() || i + 1 == rows)
                      client.Write(std::exchange(piece, {}));
              }
              ++answered;
          }) {}

    uint16_t Port() const { return peer.Port(); }
    std::string Address() const { return peer.Address(); }

    std::atomic<int> answered = 0;

private:
    ScriptedPeer peer;
};

class LargeAnswersTest : public UITest {
protected:
    /// Points the web API and the control server at the peer.
    void Serve(const ListingPeer& web) {
        auto server = MakeShared<GameData::SERVER>();
        server->webaddr = "127.0.0.1";
        server->webport = web.Port();
        game->SetGameServer(server);
        Network::Leaderboard::instance()->UpdateAddress();
        Network::ControlService::instance()->Setup(web.Address());
    }

    /// Steps until the peer has answered `requests` times and every answer has been read, and gives the longest
    /// frame on the way, in milliseconds of the frames' own thread's processor time: what the frame did, which a busy
    /// machine that lets the thread wait does not stretch.
    static double LongestFrame(const ListingPeer& web, int requests) {
        double longest = 0;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        int quietFrames = 0;
        while (quietFrames < 5 && std::chrono::steady_clock::now() < deadline) {
            const double start = ThreadMilliseconds();
            StepFrames();
            longest = std::max(longest, ThreadMilliseconds() - start);
            quietFrames = web.answered >= requests && !PendingWork::Any() ? quietFrames + 1 : 0;
        }
        EXPECT_GE(web.answered, requests);
        return longest;
    }

    static double ThreadMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
};

constexpr int kRows = 100'000;
constexpr double kMostFrameMilliseconds = 100;
constexpr int64_t kMostGrowth = int64_t{100} << 20;

} // namespace

// An answer is read away from the frames, and one longer than the window shows is refused as a failed request, so that
// a hundred thousand rows neither hold up the game nor fill its memory. Short rows pass the size of an answer and meet
// the length of the list; full ones meet the size.
TEST_F(LargeAnswersTest, AHundredThousandRankingRowsCostNoLongFrameAndAreRefused) {
    const ListingPeer web("rankingdata", R"({"ranking":9})", kRows);
    Serve(web);
    ForgetPeakMemory();
    const int64_t before = Device::UsedMemoryBytes();
    const ExpectLog refused("holds 100000 entries");

    const Ref<InterRank> window = UGUIManager::Open<InterRank>();
    EXPECT_LT(LongestFrame(web, 2), kMostFrameMilliseconds);
    EXPECT_LT(Device::PeakMemoryBytes() - before, kMostGrowth);
    // A failed load changes nothing: not even the player's own row is shown.
    EXPECT_FALSE(window->Object()->FindDescendant("myRank")->ActiveInHierarchy());
}

TEST_F(LargeAnswersTest, AHundredThousandMailsCostNoLongFrameAndAreRefused) {
    const ListingPeer web("mails", R"({"mailid":1,"state":0,"title":"UI_mail_supply_title","stageid":0})", kRows);
    Serve(web);
    ForgetPeakMemory();
    const int64_t before = Device::UsedMemoryBytes();
    const ExpectLog refused("longer than");

    // As the hub's red dot asks, which loads the open window's list too.
    UGUIManager::Open<InterMail>();
    bool dotAnswered = false;
    InterMail::BadgeCheckMail({}, [&](bool, bool) { dotAnswered = true; });
    EXPECT_LT(LongestFrame(web, 1), kMostFrameMilliseconds);
    EXPECT_LT(Device::PeakMemoryBytes() - before, kMostGrowth);
    EXPECT_FALSE(dotAnswered);
    EXPECT_TRUE(InterMail::Mails().empty());
    // Nor does the window claim that there is no mail.
    EXPECT_FALSE(IsShown("mailNull"));
}

// A list inside an entry, or one that its request names no bound for, is counted as well: one mail of almost three
// hundred thousand items, well inside the size of an answer, would otherwise make as many slots in one frame.
TEST_F(LargeAnswersTest, TheItemsOfOneMailAreBoundedToWhatItsRowShows) {
    constexpr int kItems = 290'000;
    const ListingPeer web(R"({"mails":[{"mailid":1,"state":0,"title":"UI_mail_supply_title","itemData":[)",
                          R"({"nItemID":1})", kItems, "]}]}");
    Serve(web);
    const ExpectLog refused(Format(R"("mails.itemData" holds {0} entries)", kItems));

    UGUIManager::Open<InterMail>();
    bool dotAnswered = false;
    InterMail::BadgeCheckMail({}, [&](bool, bool) { dotAnswered = true; });
    EXPECT_LT(LongestFrame(web, 1), kMostFrameMilliseconds);
    EXPECT_FALSE(dotAnswered);
    EXPECT_TRUE(InterMail::Mails().empty());
}

TEST_F(LargeAnswersTest, APlayerSheetWithAnOverlongListIsAFailedRequest) {
    const ListingPeer web("itemdata", R"({"nItemID":1})", kRows);
    Serve(web);
    const ExpectLog refused(R"("itemdata" holds 100000 entries)");

    std::optional<Network::WebOutcome> outcome;
    Network::Leaderboard::instance()->RequestPlayerDetail(
        9, [&](Network::WebOutcome given, const Network::WebReply&) { outcome = given; });
    EXPECT_LT(LongestFrame(web, 1), kMostFrameMilliseconds);
    EXPECT_EQ(outcome, Network::WebOutcome::Failed);
}
