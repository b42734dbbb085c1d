/*
 * Holds the fixed table that ties the class name of each panel to its layer and its template, and
 * hands it out as a read-only view. A second list names the panels to build early, and a check
 * collects the table's names for which no class is registered. Classes are named by strings, so
 * renaming a panel's class compiles without a change here, yet the row no longer finds it. The
 * template cannot be worked out from the name either: InterStage loads Interchapter, and the first
 * seven paths start at another folder than the rest.
 */
#include "ui/panels/PanelRegistry.h"

#include "engine/base/events/Unconnected.h"

namespace {

using enum UGUIManager::UIGroup;

// The downloaded UI fixes go by these file names, misspellings included.
constexpr RegisteredPanel kPanels[] = {
    {"InterLobby", BACK, "UI/ScriptPrefab/Lobby/InterLobby"},
    {"InterLogo", BACK, "UI/ScriptPrefab/Lobby/InterLogo"},
    {"InterLogin", BACK, "UI/ScriptPrefab/Lobby/InterLogin"},
    {"InterPatch", BACK, "UI/ScriptPrefab/Lobby/InterPatch"},
    {"InterWelcome", BACK, "UI/ScriptPrefab/Lobby/InterWelcome"},
    {"InterOpening", BACK, "UI/ScriptPrefab/Lobby/InterOpening"},
    {"InterLoading", FRONT, "UI/ScriptPrefab/Lobby/InterLoading"},
    {"InterInGame", InGame, "Datas/UI/ScriptPrefab/InGame/InterInGame"},
    {"InterBattleResult", InGame, "Datas/UI/ScriptPrefab/Window/InterBattleResult"},
    {"InterAttention2", InGame, "Datas/UI/ScriptPrefab/MessageBox/InterAttention2"},
    {"InterBattleEnd", InGame, "Datas/UI/ScriptPrefab/Window/InterBattleEnd"},
    {"InterGrowth", Popup, "Datas/UI/ScriptPrefab/Window/InterGrowth"},
    {"InterInventory", Popup, "Datas/UI/ScriptPrefab/Window/InterInventory2"},
    {"InterPet", Popup, "Datas/UI/ScriptPrefab/Window/InterPet2"},
    {"InterSkill", Popup, "Datas/UI/ScriptPrefab/Window/InterSkill"},
    {"InterSummon", Popup, "Datas/UI/ScriptPrefab/Window/InterSummon"},
    {"InterTreasure", Popup, "Datas/UI/ScriptPrefab/Window/InterTreasure"},
    {"InterShop", PopupInfo, "Datas/UI/ScriptPrefab/Window/InterShop2"},
    {"InterSpecialShop", PopupInfo, "Datas/UI/ScriptPrefab/Window/InterSpecialShop2"},
    {"InterPassShop", PopupInfo, "Datas/UI/ScriptPrefab/Window/InterPass"},
    {"InterEvent", PopupInfo, "Datas/UI/ScriptPrefab/Window/InterEvent"},
    {"InterSkillSetting", Window, "Datas/UI/ScriptPrefab/Window/UISkillSetting"},
    {"UISkillEnchant", Window, "Datas/UI/ScriptPrefab/Window/UISkillEnchnat"},
    {"UISkillTranscend", Window, "Datas/UI/ScriptPrefab/Window/UISkillTranscend"},
    {"InterDungeonList", Window, "Datas/UI/ScriptPrefab/Window/InterDungeonList"},
    {"InterDungeonList2", Window, "Datas/UI/ScriptPrefab/Window/InterDungeonList2"},
    {"InterReward", Window, "Datas/UI/ScriptPrefab/Window/InterReward"},
    {"InterReward2", Window, "Datas/UI/ScriptPrefab/Window/InterReward2"},
    {"InterRewardRecord", Window, "Datas/UI/ScriptPrefab/Window/InterRewardRecord"},
    {"InterCharacter", Window, "Datas/UI/ScriptPrefab/Window/InterCharacter"},
    {"InterStage", Window, "Datas/UI/ScriptPrefab/Window/Interchapter"},
    {"InterAttend", Window, "Datas/UI/ScriptPrefab/Window/InterAttend"},
    {"InterRank", Window, "Datas/UI/ScriptPrefab/Window/InterRank"},
    {"InterMail", Window, "Datas/UI/ScriptPrefab/Window/InterMail"},
    {"InterProfileImage", Window, "Datas/UI/ScriptPrefab/Window/InterProfileImageChange"},
    {"InterOwnGoods", Window, "Datas/UI/ScriptPrefab/Window/InterOwnGoods"},
    {"InterDungeonStone", Window, "Datas/UI/ScriptPrefab/Window/InterDungeonStone"},
    {"InterDungeonNormal", Window, "Datas/UI/ScriptPrefab/Window/InterDungeonNormal"},
    {"InterDungeonBreak", Window, "Datas/UI/ScriptPrefab/Window/InterDungeonBreak"},
    {"InterDungeonDailyReward", Window, "Datas/UI/ScriptPrefab/Window/InterDungeonDailyReward"},
    {"InterDungeonRescue", Window, "Datas/UI/ScriptPrefab/Window/InterDungeonRescue"},
    {"InterSetting", Window, "Datas/UI/ScriptPrefab/Window/InterSetting"},
    {"InterQuestPopup", Window, "Datas/UI/ScriptPrefab/Window/InterMissionPopup"},
    {"InterBlockList", Window, "Datas/UI/ScriptPrefab/Window/InterBlockList"},
    {"InterTitle", Window, "Datas/UI/ScriptPrefab/Window/InterTitle"},
    {"InterPlayerDetail", Window, "Datas/UI/ScriptPrefab/Window/InterPlayerDetail"},
    {"InterChatting", Window, "Datas/UI/ScriptPrefab/Window/InterChatting"},
    {"InterBuffList", Window, "Datas/UI/ScriptPrefab/Window/InterBuffList"},
    {"InterPopupShop", Window, "Datas/UI/ScriptPrefab/Window/InterPopupShop"},
    {"InterGuildJoin", Window, "Datas/UI/ScriptPrefab/Window/InterGuildJoin"},
    {"InterGuildMember", Window, "Datas/UI/ScriptPrefab/Window/InterGuildMember"},
    {"InterBuffPopup", Window, "Datas/UI/ScriptPrefab/MessageBox/BuffPopup"},
    {"InterPVP", Window, "Datas/UI/ScriptPrefab/Window/InterPVP"},
    {"InterRaid", Window, "Datas/UI/ScriptPrefab/Window/InterRaid"},
    {"InterTakeAbility", Window, "Datas/UI/ScriptPrefab/Window/UITakeAbility"},
    {"InterMercenaryTrain", Window, "Datas/UI/ScriptPrefab/Window/InterMercenaryRescuetrain"},
    {"InterExchange", Window, "Datas/UI/ScriptPrefab/Window/InterExchange"},
    {"InterCoinExchange", Window, "Datas/UI/ScriptPrefab/Window/InterCoinExchange"},
    {"InterPatternAllEnchant", Window, "Datas/UI/ScriptPrefab/Window/InterMarkAllPromotion"},
    {"InterPatternCombine", Window, "Datas/UI/ScriptPrefab/Window/UIPatternCombine"},
    {"InterPatternEnchant", Window, "Datas/UI/ScriptPrefab/Window/UIPatternPromotion"},
    {"InterContentsGuide", Window, "Datas/UI/ScriptPrefab/Window/InterContentsGuide"},
    {"InterDungeonMaster", Window, "Datas/UI/ScriptPrefab/Window/InterDungeonMaster"},
    {"InterTrophy", Window, "Datas/UI/ScriptPrefab/Window/InterTrophy"},
    {"InterMagicCrystal", Window, "Datas/UI/ScriptPrefab/Window/InterMagicCrystal"},
    {"InterBlessEnchant", Window, "Datas/UI/ScriptPrefab/Window/InterBlessEnchant"},
    {"InterBlessOption", Window, "Datas/UI/ScriptPrefab/Window/InterBlessOption"},
    {"InterRelicEnchant", Window, "Datas/UI/ScriptPrefab/Window/InterRelicEnchant"},
    {"InterAccessoryGradeUp", Window, "Datas/UI/ScriptPrefab/Window/InterAccessoryGradeUp"},
    {"InterMineMap", Window, "Datas/UI/ScriptPrefab/Window/InterMineMap"},
    {"InterMineInfo", Window, "Datas/UI/ScriptPrefab/Window/InterMineInfo"},
    {"InterMineExchange", Window, "Datas/UI/ScriptPrefab/Window/InterMineExchange"},
    {"InterMineFactory", Window, "Datas/UI/ScriptPrefab/Window/InterMineFactory"},
    {"InterMineBarracks", Window, "Datas/UI/ScriptPrefab/Window/InterMineBarracks"},
    {"InterMineLooting", Window, "Datas/UI/ScriptPrefab/Window/InterMineLooting"},
    {"InterMineLootPvp", Window, "Datas/UI/ScriptPrefab/Window/InterMineLootPvp"},
    {"InterPickPower", Window, "Datas/UI/ScriptPrefab/Window/InterPickPower"},
    {"InterSpecialMission", Window, "Datas/UI/ScriptPrefab/Window/InterSpecialMission"},
    {"InterAttention", Message, "Datas/UI/ScriptPrefab/MessageBox/InterAttention"},
    {"InterWait", Message, "Datas/UI/ScriptPrefab/MessageBox/InterWait"},
    {"InterWhy", Message, "Datas/UI/ScriptPrefab/MessageBox/InterWhy"},
    {"InterToast", Message, "Datas/UI/ScriptPrefab/MessageBox/InterToast"},
    {"InterPVPToast", Message, "Datas/UI/ScriptPrefab/Window/InterPVPToast"},
    {"InterRaidToast", Message, "Datas/UI/ScriptPrefab/Window/InterRaidToast"},
    {"InterNavigation", Message, "Datas/UI/ScriptPrefab/MessageBox/InterNavigation"},
    {"InterPowerSaving", FRONT, "Datas/UI/ScriptPrefab/Window/InterPowerSaving"},
    {"InterTooltip", FrontMessage, "Datas/UI/ScriptPrefab/MessageBox/InterTooltip"},
    {"InterWinterEvent", SeaonEvent, "Datas/UI/ScriptPrefab/Window/InterWinterEvent"},
};

// These are class names as in the `type` column of kPanels, not template names: it is
// InterSkillSetting here, though its template is called UISkillSetting. The compiler does not
// compare the two lists, so a panel that is renamed or taken out of the table has to be changed
// here by hand. The order carries meaning, so a new name goes where its turn should come and not
// simply at the end.
constexpr std::string_view kPanelsToWarm[] = {
    "InterInventory",    "InterGrowth",   "InterSkill",        "InterReward2", "InterSetting",
    "InterSkillSetting", "InterOwnGoods", "InterBattleResult", "InterWait",
};

// Looks up each row's class by name and gathers the names that have none, in table order; the
// result is empty when every row has its class. The answer holds for the moment of the call, since
// it depends on the types registered by then. A class counts as found through its registered name
// alone: neither its base class nor the presence of its template is looked at here.
std::vector<std::string> PanelsWithoutClass() {
    std::vector<std::string> types;
    // Walks the whole table without stopping at the first gap, so that one call gives the full
    // list.
    for (const RegisteredPanel& panel : kPanels)
        if (!TypeInfo::Find(panel.type))
            types.emplace_back(panel.type);
    // The names are copied into strings of their own, and so do not depend on the table. A
    // string_view does not turn into a string implicitly, which is why the loop uses emplace_back
    // and not push_back.
    return types;
}

// Nothing in this namespace reads the object; constructing it is what passes the check on, so it
// must stay although it looks idle. It is given the function and not its result. A call written
// here would run while globals are being initialised, in an order that the language leaves open
// between source files, and could miss a class that registers itself in that same phase.
const Unconnected kUnconnectedPanels("panel", PanelsWithoutClass);

} // namespace

// The view covers an array that lives as long as the program, so a caller may keep it, and the
// names in it, without copying. Its length comes from the array itself: a new row needs no count
// to be changed. The rows come in the order of the table and cannot be altered through it.
std::span<const RegisteredPanel> RegisteredPanels() {
    return kPanels;
}

// Also a view of an array that lasts as long as the program. It gives names only; a caller that
// needs the layer or the template of one finds the row of the same `type` in RegisteredPanels().
// InterWait, for example, leads there to the Message layer.
std::span<const std::string_view> PanelsToWarm() {
    return kPanelsToWarm;
}
