/*
 * Stages the ranking window and another player's sheet from JSON written here. The text is parsed
 * and handed with an OK outcome to the same methods that take a web reply, so no request is sent
 * from these views. ShowSheet serves both the full and the bare sheet, while OpenRanking has its
 * answer built by RankingAnswer. Data on the player is set before a window opens, and tabs are
 * switched after.
 */
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "net/web/WebReply.h"
#include "protocol/state/player/UserData.h"
#include "social/detail/InterPlayerDetail.h"
#include "social/ranking/InterRank.h"
#include "support/Frames.h"

namespace {

/// Another player's sheet with every row filled, the skills and relics past what a row shows at once.
constexpr std::string_view kSheet = R"({"playerid": 800004, "serverid": 1, "profileid": 2, "level": 87, "level2": 12,
    "title_1": 1000, "title_2": 2001, "nickname": "Maeloven", "zone": 405001, "guildflag": 102, "guildemblem": 203,
    "guildname": "Thornguard",
    "equipitem": [0, 10031, 20031, 30031, 40031, 0, 0, 0, 0, 90005, 0, 0, 0, 0, 0, 0, 0, 91003],
    "itemdata": [{"nItemID": 10031, "nEnchant": 24}, {"nItemID": 20031, "nEnchant": 18}, {"nItemID": 100004,
                  "nEnchant": 6, "nStarGradeLevel": 3}],
    "equipring": [60031, 60021, 0], "equipneklace": [70031], "equipcomb": [50021],
    "accdata": [{"nItemID": 60031, "nEnchant": 9, "nStarGradeLevel": 4}],
    "equippet": [100004, 100014, 100024], "equipskill": [1000, 2000, 3000, 4000, 5000, 6000, 7000],
    "skilldata": [{"nSkillID": 1000, "nLevel": 30, "nTranscend": 3}, {"nSkillID": 4000, "nLevel": 12}],
    "relic": [{"nRelicGroup": 130004, "nRelicLevel": 40}, {"nRelicGroup": 130001, "nRelicLevel": 12},
              {"nRelicGroup": 130006, "nRelicLevel": 100}, {"nRelicGroup": 130002, "nRelicLevel": 5},
              {"nRelicGroup": 130005, "nRelicLevel": 61}, {"nRelicGroup": 130003, "nRelicLevel": 8}],
    "figuretab": [{"nEquipFigure": [1, 0]}, {"nEquipFigure": [2]}, {"nEquipFigure": [3]}],
    "figuredata": [{"nSlotID": 1, "nItemID": 160041, "nEnchant": 4, "nExpansionLevel": 2},
                   {"nSlotID": 2, "nItemID": 170031}, {"nSlotID": 3, "nItemID": 180021, "nEnchant": 1}],
    "goldcardtab": [{"nEquipGoldCard": [4]}, {"nEquipGoldCard": [5]}, {"nEquipGoldCard": [6]}],
    "goldcarddata": [{"nSlotID": 4, "nItemID": 310041, "nCost": 3}, {"nSlotID": 5, "nItemID": 320021, "nCost": 2},
                     {"nSlotID": 6, "nItemID": 330031, "nCost": 5}],
    "equiptrophy": [7, 8, 0], "trophydata": [{"nSlotID": 7, "nItemID": 600041, "nEnchant": 3},
                                             {"nSlotID": 8, "nItemID": 600021}]})";

/// A player without a guild, titles or trophies, and with little worn.
constexpr std::string_view kBareSheet = R"({"playerid": 800900, "serverid": 1, "profileid": 5, "level": 12,
    "nickname": "Ulsa", "zone": 102001, "guildname": "None", "equipitem": [0, 10002, 20001, 0, 0],
    "equipskill": [1000, 0], "equippet": [0], "relic": [], "equipring": [0]})";

// The outcome is fixed at OK, so only the text decides what the sheet shows. Two frames follow for
// the window to take it in.
void ShowSheet(std::string_view answer) {
    UGUIManager::GetUI<InterPlayerDetail>()->OnPlayerDetail(Network::WebOutcome::OK, Network::WebReply::Parse(answer));
    StepFrames(2);
}

/// The ranking's answer: the player at 14th, three cards and a list of a dozen, some without a guild.
std::string RankingAnswer() {
    // There must be a name for each of the 15 turns of the loop below. "Tester" has to stay at
    // index 13: that entry gets player ID 800001 + 13 = 800014 and ranking 14, which are the ID,
    // name and rank that the outer answer gives for the player.
    const char* names[] = {"Ironveil", "Sable",    "Quillon", "Marrow", "Tansy", "Brannock", "Wren", "Osric",
                           "Pell",     "Maeloven", "Kinsa",   "Dorith", "Ulven", "Tester",   "Breka"};
    std::string entries;
    for (int32_t k = 0; k < 15; ++k) {
        // Every third entry goes without a guild: k = 2, 5, 8, 11 and 14 get the name "None" and
        // zeros for flag and emblem.
        const bool guild = k % 3 != 2;
        // The first placeholder is the separator, empty for k = 0, so the array gets no stray
        // comma. For k = 4 the entry has level 99 - 12 = 87, level2 0, both titles 0, zone 905001
        // - 2000 = 903001, ranking 5, old ranking 4 % 3 - 1 = 0, flag 101, emblem 201 and profile
        // 5. The braces of the JSON stand as they are among the numbered placeholders.
        entries += Format(R"({0}{"playerid": {1}, "nickname": "{2}", "level": {3}, "level2": {4}, "title_1": {5},
            "title_2": {6}, "maxzoneid": {7}, "ranking": {8}, "oldranking": {9}, "guildname": "{10}",
            "guildflag": {11}, "guildemblem": {12}, "profileid": {13}})",
                          k ? ", " : "", 800001 + k, names[k], 99 - k * 3, k < 4 ? 12 - k : 0, k % 2 ? 1000 : 0,
                          k % 4 ? 2001 : 0, 905001 - k * 500, k + 1, k % 3 - 1, guild ? "Thornguard" : "None",
                          guild ? 101 + k % 4 : 0, guild ? 201 + k % 4 : 0, 1 + k % 8);
    }
    // The joined entries go in as one argument between the array's brackets, their commas already
    // in place.
    return Format(R"({"seq_id": 1, "playerid": 800014, "nickname": "Tester", "level": 57, "level2": 0, "title_1": 0,
        "title_2": 1001, "maxzoneid": 202501, "ranking": 14, "oldranking": 2, "guildname": "None", "profileid": 1,
        "rankingdata": [{0}]})",
                  entries);
}

Ref<InterRank> OpenRanking() {
    const auto window = UGUIManager::Open<InterRank>();
    window->View()->OnRanking(Network::WebOutcome::OK, Network::WebReply::Parse(RankingAnswer()), {});
    window->View()->SetRewardRows(1);
    // Reloads the list once the answer has been handed over; before that there would be no players
    // from it to list.
    window->Object()->FindDescendant("listPlayers")->GetComponent<UserProfileScroller>()->ReloadData(0);
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_OPENS(InterRank) {
    OpenRanking();
}

GALLERY_VIEW(InterRank_Reward) {
    // Set before the ranking opens, so that the reward tab finds it when it is switched on below.
    GameData::Inst()->UserData()->nDailyMaxZone = 402501;
    const auto window = OpenRanking();
    window->Object()->FindDescendant("tabReward")->GetComponent<Toggle>()->SetIsOn(true);
    StepFrames(3);
}

GALLERY_OPENS(InterPlayerDetail) {
    ShowSheet(kSheet);
}

// This sheet leaves out whole fields, such as level2, the titles, itemdata and guildflag, besides
// having zeros and an empty list. It shows how the window copes with an answer that lacks them.
GALLERY_VIEW(InterPlayerDetail_Bare) {
    ShowSheet(kBareSheet);
}
