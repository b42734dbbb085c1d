/*
 * Measures the ranking window with a generated answer of a thousand players: the time to its first
 * finished frame, and the draw calls once it has settled. Both figures show the HUD first and then
 * pass the answer straight to the window's view as a successful web reply, so no request is timed.
 */
#include "engine/render/Display.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Canvas.h"
#include "net/web/WebReply.h"
#include "social/ranking/InterRank.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/Screens.h"

#include <chrono>
#include <stdexcept>

namespace {

constexpr int kPlayers = 1000;

/// The ranking of a thousand players, every one with titles and most in a guild, and the player's own entry.
std::string RankingAnswer() {
    std::string entries;
    for (int i = 0; i < kPlayers; ++i) {
        // Seven of each ten players have a guild, 700 in all; the others carry the name "None" and
        // zeros for flag and emblem.
        const bool guild = i % 10 < 7;
        // The first entry is player 800001 with level 99, level2 20 and rank 1; the last is player
        // 801000 with level 16, level2 0 and rank 1000. The old ranking runs from -5 to 5 whatever
        // the new one is.
        entries += Format(R"({0}{{"seq_id": 1, "playerid": {1}, "nickname": "Player{1}", "level": {2}, "level2": {3},
            "title_1": {4}, "title_2": 2001, "maxzoneid": {5}, "ranking": {6}, "oldranking": {7},
            "guildname": "{8}", "guildflag": {9}, "guildemblem": {10}, "profileid": {11}})",
                          i == 0 ? "" : ",", 800001 + i, 99 - i / 12, std::max(0, 20 - i / 3), i % 2 ? 1000 : 0,
                          905001 - (i / 2) * 100, i + 1, i % 11 - 5, guild ? "Thornguard" : "None", guild ? 101 : 0,
                          guild ? 201 : 0, 1 + i % 8);
    }
    return Format(R"({{"seq_id": 1, "playerid": 900001, "nickname": "Tester", "level": 60, "ranking": 835,
        "maxzoneid": 202501, "guildname": "None", "profileid": 1, "rankingdata": [{0}]}})",
                  entries);
}

/// The tap's work up to the end of the first frame: the window opened, the answer read and the list laid out and
/// prepared for drawing.
Ref<InterRank> OpenWithAnswer(const std::string& answer) {
    const Ref<InterRank> window = UGUIManager::Open<InterRank>();
    const Ref<UserProfileScroller> list =
        window->Object()->FindDescendant("listPlayers")->GetComponent<UserProfileScroller>();
    // The list is reloaded from the callback, and the step and the painting come after it, so that
    // the new rows are part of the measured frame.
    window->View()->OnRanking(Network::WebOutcome::OK, Network::WebReply::Parse(answer),
                              [list] { list->ReloadData(0); });
    Loop::Step();
    UGUIManager::Inst()->GetCanvas()->Painted();
    return window;
}

} // namespace

FIGURE("ranking.first_open_ms") {
    ShowRichPlayerOverHud();
    const std::string answer = RankingAnswer();
    const auto start = std::chrono::steady_clock::now();
    const Ref<InterRank> window = OpenWithAnswer(answer);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Checked after the clock has stopped. Of the 1000 entries, the list is expected to hold 997.
    if (window->View()->ListRankData().size() != kPlayers - 3)
        throw std::runtime_error("the ranking lists other than the answer's players");
    return milliseconds;
}

FIGURE("ranking.draw_calls") {
    ShowRichPlayerOverHud();
    OpenWithAnswer(RankingAnswer());
    StepFrames(2);
    Display::Capture();
    return Display::DrawCalls();
}
