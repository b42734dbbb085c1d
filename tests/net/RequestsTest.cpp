/*
 * Checks that PacketManager's sending methods put their arguments under the right keys and that
 * the replies reach the listeners. A table pairs one method per row with its request name and
 * keys; one test walks it, calls the method with arguments that carry their own position, and
 * looks for those positions in the JSON that a local server received. Requests whose record or
 * values depend on more than the arguments have tests of their own. The fixture connects a socket
 * to that server before a test starts, and from then on waiting goes through Await, which keeps
 * calling the socket's Update.
 */
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "net/transport/CommonSocket.h"
#include "net/web/Leaderboard.h"
#include "protocol/Packets.h"
#include "support/Eventually.h"
#include "support/LocalServer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Zelqor::Packet;
using Network::PacketManager;
using testing::HasSubstr;

// Arguments that can be told apart in a request's body: each contains its position, counted from 1.

template <class T>
void MakeSample(T& value, int position) {
    // The cast lets one template serve integers, floating-point numbers and enums alike. The
    // overloads below take the types that an int cannot be cast to, and overload resolution
    // prefers them as the closer match.
    value = static_cast<T>(position);
}
// A text argument holds the bare digits, so the third argument becomes "3" and its quoted form in
// the JSON still contains the number.
void MakeSample(std::string& text, int position) {
    text = std::to_string(position);
}
// Leaves the action as it was constructed, so no number of it can be looked for. Row still counts
// a position for it, while the test counts keys only; in a wrapper that takes one, it therefore
// has to follow the arguments that have keys, or their numbers would no longer agree.
void MakeSample(Network::DebugAction& /*action*/, int /*position*/) {}
// A shared record cannot be a number itself, so a new one is made and the position goes into its
// nCount. This compiles only for records that have an nCount member, and the number is then found
// inside the record's JSON.
template <class T>
void MakeSample(Shared<T>& material, int position) {
    material = MakeShared<T>();
    material->nCount = position;
}
// One element is enough to carry the position: a list of numbers in second place becomes [2], and
// a list of records holds one record whose nCount is 2. The call for the element picks the
// overload for its type, and it finds only overloads declared above this point, so a new one for
// an element type belongs before this function.
template <class T>
void MakeSample(SharedList<T>& list, int position) {
    list.Resize(1);
    MakeSample(list[0], position);
}

// One row of the table: a sending method reduced to a common shape, so that methods with different
// arguments and reply types can be walked in one loop. Both texts are views that own nothing, so
// they must be given string literals or other text that outlives the row.
struct Request {
    /// As the server knows it.
    std::string_view name;
    /// The key that each argument belongs under.
    std::string_view keys;
    // Calls the method with sample arguments and a listener that adds one to replies. The listener
    // keeps a reference to that counter and runs later, when the reply arrives, so the counter has
    // to outlive the wait.
    std::function<void(PacketManager&, int& replies)> send;
};

// Deduces the reply type and the argument types from the method pointer alone, so a row in the
// table need not spell them out. The method must take a ReplyListener as its first parameter, and
// its name must not be overloaded, because deduction would then have no single type to work from.
template <class Reply, class... Args>
Request Row(void (PacketManager::*wrapper)(const Network::ReplyListener<Reply>&, Args...), std::string_view name,
            std::string_view keys) {
    // The wrapper pointer is captured by value, as the lambda is called long after Row has
    // returned.
    return {name, keys, [wrapper](PacketManager& packets, int& replies) {
                // Starts anew on each call and is raised before use, so the first argument gets 1.
                int position = 0;
                // Turns the list of types into real variables: each parameter starts as an empty
                // value of its type, without const or reference, so that MakeSample can write to
                // it. The fold over the comma operator runs from left to right, which is what ties
                // a number to its place: the six arguments of Send_ZoneEnd become 1 to 6 in order.
                // These variables are gone once the call returns, so the wrapper has to take what
                // it needs from them before that.
                [&](std::remove_cvref_t<Args>... arguments) {
                    (MakeSample(arguments, ++position), ...);
                    (packets.*wrapper)([&replies](Reply&) { return ++replies; }, arguments...);
                }(std::remove_cvref_t<Args>()...);
            }};
}

// The keys of a row stand in the order of the method's arguments, since the test numbers them in
// that order; swapping two keys makes it look for the wrong numbers. Names and keys must match
// what is sent letter for letter, so spellings such as CHAGNE_REAPEAT or RECIPE_CANCLE are part of
// the data. A key that a wrapper fills by itself, such as nMixType in MIX_ITEM, is left out here
// and checked in a test further down.
std::vector<Request> PlainRequests() {
    // An empty key list means that only the name and the reply are checked. CHANGE_NICKNAME has
    // two rows because two methods send it, one with a name and one without. The longest list,
    // that of REGIST_GUILD, has eight keys, so the expected positions all remain single digits.
    return {
        Row(&PacketManager::Send_PcInfo, "PC_INFO", ""),
        Row(&PacketManager::Send_AttendReward, "ATTEND_REWARD", "nAttendID"),
        Row(&PacketManager::Send_DailystageReward, "DAILY_STAGE_REWARD", ""),
        Row(&PacketManager::Send_ChangeReapeat, "CHAGNE_REAPEAT", "nReapeat"),
        Row(&PacketManager::Send_RegistBlockChat, "REGIST_BLOCKCHAT", "nBlockID nickname"),
        Row(&PacketManager::Send_UnregistBlockChat, "UNREGIST_BLOCKCHAT", "nBlockID"),
        Row(&PacketManager::Send_ReportChat, "REPORT_CHAT", "dwBlockID"),
        Row(&PacketManager::Send_ChatBlockId_list, "CHATBLOCKID_LIST", ""),
        Row(&PacketManager::Send_ChangeChatLanguage, "CHANGE_CHAT_LANGUAGE", "eLanguage"),
        Row(&PacketManager::Send_PreviousChat, "PREVIOUS_CHAT", ""),
        Row(&PacketManager::Send_QuestRegist, "QUEST_REGIST", "nQuestID"),
        Row(&PacketManager::Send_QuestReward, "QUEST_REWARD", "nQuestID nRewardAll"),
        Row(&PacketManager::Send_PvpMatch, "PVP_MATCH", "nCount"),
        Row(&PacketManager::Send_PvpReward, "PVP_REWARD", "nLeague"),
        Row(&PacketManager::Send_RaidRegistMatch, "RAID_REGIST_MATCH", "nZoneID nCount nType"),
        Row(&PacketManager::Send_RaidUnregistMatch, "RAID_UNREGIST_MATCH", "nZoneID"),
        Row(&PacketManager::Send_ZoneStart, "ZONE_START", "nZoneID fRealTime"),
        Row(&PacketManager::Send_ZoneEnd, "ZONE_END", "nZoneID nDie fPlayTime nFrame fRealTime fRealPlayTime"),
        Row(&PacketManager::Send_EnchantItem, "ENCHANT_ITEM", "nItemID nCount"),
        Row(&PacketManager::Send_GradeupItem, "GRADEUP_ITEM", "nItemID Materials"),
        Row(&PacketManager::Send_MixItem, "MIX_ITEM", "nItemID nCount"),
        Row(&PacketManager::Send_MixAccItem, "MIX_ACC_ITEM", "ItemArray nMixType nGradeSlots"),
        Row(&PacketManager::Send_AllMixItem, "ALL_MIX_ITEM", "nEquipType"),
        Row(&PacketManager::Send_ExpensionItem, "EXPENSION_ITEM", "nItemID"),
        Row(&PacketManager::Send_BoxOpen, "BOX_OPEN", "nBoxID nCount nReward"),
        Row(&PacketManager::Send_SummonOpen, "SUMMON_OPEN", "nSummonID nCount nType"),
        Row(&PacketManager::Send_SummonLevelUpReward, "SUMMON_LEVEL_UP_REWARD", "nSummonID"),
        Row(&PacketManager::Send_InventoryInfo, "INVENTORY_INFO", ""),
        Row(&PacketManager::Send_OptionChange, "OPTION_CHANGE", "nItemID nAuto nGrade nSelect"),
        Row(&PacketManager::Send_ItemEquip, "ITEM_EQUIP", "nItemID nEquipSlot"),
        Row(&PacketManager::Send_PetEquip, "EQUIP_PET", "PetDeck nEquipPet"),
        Row(&PacketManager::Send_PetPreset, "PETPRESET_CHANGE", "nPetPreset"),
        Row(&PacketManager::Send_Reddot, "REDDOT", "nItemID nRedDot"),
        Row(&PacketManager::Send_FigureReddot, "FIGURE_REDDOT", "nSlotID nRedDot"),
        Row(&PacketManager::Send_FigureReddotSet, "FIGURE_REDDOT_SET", "nRedDot"),
        Row(&PacketManager::Send_EquipAcc, "EQUIP_ACC", "nType AccDeck nEquipAcc"),
        Row(&PacketManager::Send_AccPresetChange, "ACCPRESET_CHANGE", "nType nAccPreset"),
        Row(&PacketManager::Send_ItemLock, "ITEM_LOCK", "nItemID nLockState"),
        Row(&PacketManager::Send_ItemOptionLock, "ITEM_OPTION_LOCK", "nItemID nSlots"),
        Row(&PacketManager::Send_ReqEquipMercenary, "EQUIP_MERCENARY", "nItemID nSlot"),
        Row(&PacketManager::Send_ReqEnchantMercenary, "ENCHANT_MERCENARY", "nItemID Materials"),
        Row(&PacketManager::Send_OptionBuy, "OPTION_BUY", "nItemID nSlots nGroup nGrade"),
        Row(&PacketManager::Send_FigureOptionBuy, "FIGURE_OPTION_BUY", "nSlotID nSlots nGroup nGrade"),
        Row(&PacketManager::Send_SlateTrade, "SLATE_TRADE", "nItemID nTargetItemID nCount"),
        Row(&PacketManager::Send_BattleConjurant_Equip, "BATTLE_CONJURANT_EQUIP", "nItemID"),
        Row(&PacketManager::Send_BattleConjurant_Enchant, "BATTLE_CONJURANT_ENCHANT", "nItemID Materials"),
        Row(&PacketManager::Send_BattleConjurant_OptionChange, "BATTLE_CONJURANT_OPTION_CHANGE",
            "nType nAuto nGrade nSelect"),
        Row(&PacketManager::Send_BattleConjurant_OptionBuy, "BATTLE_CONJURANT_OPTION_BUY",
            "nType nSlots nGroup nGrade"),
        Row(&PacketManager::Send_BattleConjurant_OptionLock, "BATTLE_CONJURANT_OPTION_LOCK", "nType nSlots"),
        Row(&PacketManager::Send_AccOptionChange, "ACC_OPTION_CHANGE", "nItemID nAuto nGrade nSelect"),
        Row(&PacketManager::Send_AccOptionBuy, "ACC_OPTION_BUY", "nItemID nSlots nGroup nGrade"),
        Row(&PacketManager::Send_AccInfo, "ACC_INFO", ""),
        Row(&PacketManager::Send_SkillEquip, "SKILL_EQUIP", "nSkillDeck nSkills"),
        Row(&PacketManager::Send_SkillPresetChange, "SKILLPRESET_CHANGE", "nSkillPreset nType"),
        Row(&PacketManager::Send_SkillEnchant, "SKILL_ENCHANT", "nSkillID nCount"),
        Row(&PacketManager::Send_SkillActive, "SKILL_ACITVE", "nSkillID"),
        Row(&PacketManager::Send_SkillApply, "SKILL_APPLY", "nSkillID"),
        Row(&PacketManager::Send_SkillTranscend, "SKILL_TRANSCEND", "nSkillID"),
        Row(&PacketManager::Send_SkillAwakening, "SKILL_AWAKENING", "nSkillID"),
        Row(&PacketManager::Send_SkillExceedLimit, "SKILL_EXCEEDLIMIT", "nSkillID"),
        Row(&PacketManager::Send_SkillExceedLimitEnchant, "SKILL_EXCEEDLIMIT_ENCHANT", "nSkillID"),
        Row(&PacketManager::Send_RegistAura, "REGIST_AURA", "nAuraID"),
        Row(&PacketManager::Send_UnregistAura, "UNREGIST_AURA", "nAuraID"),
        Row(&PacketManager::Send_TitleActive, "TITLE_ACITVE", "nTitleID"),
        Row(&PacketManager::Send_TitleReward, "TITLE_REWARD", "nTitleID nLevel"),
        Row(&PacketManager::Send_TitleEquip, "TITLE_EQUIP", "nTitleID nSlot"),
        Row(&PacketManager::Send_TitleLevelup, "TITLE_LEVELUP", "nTitleID"),
        Row(&PacketManager::Send_GrowthLevelup, "GROWTH_LEVELUP", "nGrowthType nGrowthAbility nCount"),
        Row(&PacketManager::Send_GrowthExpLevelResult, "GROWTH_EXP_LEVEL_RESET", "nGrowthType nGrowthAbility"),
        Row(&PacketManager::Send_GrowthGetEmblem, "GROWTH_GET_EMBLEM", "nEmblemIndex"),
        Row(&PacketManager::Send_GrowthGetBless, "GROWTH_GET_BLESS", "nBlessID"),
        Row(&PacketManager::Send_GrowthEnchantBless, "GROWTH_ENCHANT_BLESS", "nBlessID"),
        Row(&PacketManager::Send_GrowthBlessOptionChange, "GROWTH_BLESS_OPTION_CHANGE",
            "nBlessID nAuto nGrade nSelect"),
        Row(&PacketManager::Send_GrowthBlessOptionLock, "GROWTH_BLESS_OPTION_LOCK", "nBlessID nSlots"),
        Row(&PacketManager::Send_GrowthBlessOptionBuy, "GROWTH_BLESS_OPTION_BUY", "nBlessID nSlots nGroup nGrade"),
        Row(&PacketManager::Send_GrowthPatternCombine, "GROWTH_PATTERN_COMBINE", "ePoint nCount"),
        Row(&PacketManager::Send_GrowthPatternLevelUp, "GROWTH_PATTERN_LEVEL_UP", "nPatternID eGrowthPattern"),
        Row(&PacketManager::Send_RecvMail, "RECV_MAIL", "dwMailID"),
        Row(&PacketManager::Send_RecvMails, "RECV_MAILS", ""),
        Row(&PacketManager::Send_Coupon, "COUPON", "szCoupon"),
        Row(&PacketManager::Send_Request_Quest, "QUEST", "nQuestType nQuestValue nQuestCount"),
        Row(&PacketManager::Send_Change_Profile, "CHANGE_PROFILE", "nProfileID"),
        Row(&PacketManager::Send_Profile, "PROFILE", "dwPlayerID"),
        Row(&PacketManager::Send_ChangeNickname, "CHANGE_NICKNAME", ""),
        Row(&PacketManager::Send_ChangeNicknameWithString, "CHANGE_NICKNAME", "szChangeName"),
        Row(&PacketManager::Send_GetAdBuff, "GET_AD_BUFF", "nBuffID"),
        Row(&PacketManager::Send_BuyShop, "BUY_SHOP", "nShopID nPaymentSelect nCount"),
        Row(&PacketManager::Send_ShopADAllReward, "SHOP_AD_ALL_REWARD", ""),
        Row(&PacketManager::Send_PassReward, "PASS_REWARD", "nShopID nPassID nPremium"),
        Row(&PacketManager::Send_PassRewardAll, "PASS_REWARD_ALL", "nShopID"),
        Row(&PacketManager::Send_PlayerRanking, "PLAYER_RANKING", "dwPlayerID"),
        Row(&PacketManager::Send_DungeonSweep, "SKIP_ZONE_CLEAR", "nZoneID nCount"),
        Row(&PacketManager::Send_ReqGetLastString, "GET_LAST_STRING", ""),
        Row(&PacketManager::Send_LoadArcana, "LOAD_ARCANA", ""),
        Row(&PacketManager::Send_GetRewardArcanaMine, "GET_REWARD_ARCANAMINE", "eMine"),
        Row(&PacketManager::Send_LevelUpArcanaMine, "LEVELUP_ARCANAMINE", "eMine"),
        Row(&PacketManager::Send_GetWorkshopRecipe, "GET_WORKSHOP_RECIPE", "nWorkShop nRecipe"),
        Row(&PacketManager::Send_RecipeActive, "RECIPE_ACTIVE", "nWorkShop nRecipe"),
        Row(&PacketManager::Send_RecipeReward, "RECIPE_REWARD", "nWorkShop nRecipe"),
        Row(&PacketManager::Send_RecipeCancel, "RECIPE_CANCLE", "nWorkShop nRecipe"),
        Row(&PacketManager::Send_SoulStoneCombine, "SOULSTONE_COMBINE", "nCount"),
        Row(&PacketManager::Send_ReqBarrackLevelup, "BARRACK_LEVELUP", ""),
        Row(&PacketManager::Send_ReqSoldierRecruit, "SOLDIER_RECRUIT", "nSlot nIndex"),
        Row(&PacketManager::Send_ReqSoldierImmediateRecruit, "SOLDIER_IMMEDIATE_RECRUIT", "nSlot"),
        Row(&PacketManager::Send_ReqSoldierRecruitReward, "SOLDIER_RECRUIT_REWARD", "nSlot"),
        Row(&PacketManager::Send_ReqSoldierEquip, "SOLDIER_EQUIP", "nSoldierSerial nSelect"),
        Row(&PacketManager::Send_ReqSoldierUnequip, "SOLDIER_UNEQUIP", "nSoldierSerial nSelect"),
        Row(&PacketManager::Send_ReqSoldierSell, "SOLDIER_SELL", "nSoldierSerial"),
        Row(&PacketManager::Send_ReqSoldierEnchant, "SOLDIER_ENCHANT", "nSoldierSerial"),
        Row(&PacketManager::Send_ReqSoldierLock, "SOLDIER_LOCK", "nSoldierSerial"),
        Row(&PacketManager::Send_ReqGetMineList, "GET_MINE_LIST", ""),
        Row(&PacketManager::Send_ReqRefreshMineList, "REFRESH_MINE_LIST", ""),
        Row(&PacketManager::Send_ReqMineAttack, "MINE_ATTACK", "nPlayerID"),
        Row(&PacketManager::Send_ReqMineAttackEnd, "MINE_ATTACK_END", "nResult"),
        Row(&PacketManager::Send_ReqMineStealthAttack, "MINE_STEALTH_ATTACK", "nPlayerID"),
        Row(&PacketManager::Send_GetRewardArcanamineAll, "GET_REWARD_ARCANAMINE_ALL", ""),
        Row(&PacketManager::Send_ChargeSoldiergage, "CHARGE_SOLDIERGAGE", ""),
        Row(&PacketManager::Send_SkipArcanamineReward, "SKIP_ARCANAMINE_REWARD", "eMine nCount"),
        Row(&PacketManager::Send_AuctionSell, "AUCTION_SELL", "nSlot nPrice"),
        Row(&PacketManager::Send_AuctionBuy, "AUCTION_BUY", "nAuctionID"),
        Row(&PacketManager::Send_AuctionSellCancle, "AUCTION_SELL_CANCLE", "nAuctionID"),
        Row(&PacketManager::Send_AuctionSellReward, "AUCTION_SELL_REWARD", "nAuctionID"),
        Row(&PacketManager::Send_FigureSell, "FIGURE_SELL", "nType nSlots"),
        Row(&PacketManager::Send_ExchangeDiaToRedDia, "EXCHANGE_DIA_TO_REDDIA", "nCount"),
        Row(&PacketManager::Send_GuideQuestReward, "GUIDE_QUEST_REWARD", "nQuestID"),
        Row(&PacketManager::Send_SpecialMissionList, "SPECIAL_MISSION_LIST", "nType"),
        Row(&PacketManager::Send_SpecialMissionAllReward, "SPECIAL_MISSION_ALL_REWARD", "nType"),
        Row(&PacketManager::Send_SpecialMissionBarReward, "SPECIAL_MISSION_BAR_REWARD", "nType"),
        Row(&PacketManager::Send_ArcanaQuestReward, "ARCANA_QUEST_REWARD", "nQuestID"),
        Row(&PacketManager::Send_DungeonMasterRegistMatch, "DUNGEON_MASTER_REGIST_MATCH", "nZoneID"),
        Row(&PacketManager::Send_RelicConvert, "RELIC_CONVERT", "nItemID Materials"),
        Row(&PacketManager::Send_RelicLevelUp, "RELIC_LEVELUP", "nRelicID"),
        Row(&PacketManager::Send_SealLevelUp, "SEAL_LEVELUP", "nSealID"),
        Row(&PacketManager::Send_RelicSell, "RELIC_SELL", "nRelicID"),
        Row(&PacketManager::Send_DailyReward, "DAILY_RUSH_DUNGEON_REWARD", ""),
        Row(&PacketManager::Send_ReqEventGacha, "EVENT_GACHA", "nEventID GachaIndex"),
        Row(&PacketManager::Send_ReqEventInfo, "EVENT_INFO", ""),
        Row(&PacketManager::Send_ReqDiceReward, "EVENT_DICE_REWARD", "nEventID nRewardIndex"),
        Row(&PacketManager::Send_ReqDiceConditionReward, "EVENT_DICE_CONDITION_REWARD", "nEventID nRewardIndex"),
        Row(&PacketManager::Send_reqNFTCreate, "CREATE_NFT", "nSlotID nType Equip DEquip Extra"),
        Row(&PacketManager::Send_Relic2Enchant, "RELIC2_ENCHANT", "nItemID Materials"),
        Row(&PacketManager::Send_Relic2MissionReward, "RELIC2_MISSION_REWARD", "nMissionID"),
        Row(&PacketManager::Send_GuildList, "GUILD_LIST", "nJoinType"),
        Row(&PacketManager::Send_GetGuildDia, "GET_GUILD_DIA", ""),
        Row(&PacketManager::Send_RegistGuild, "REGIST_GUILD",
            "nPlayerID szNickName szGuildName szGuildIntro nJoinType nJoinLevel nFlag nEmblem"),
        Row(&PacketManager::Send_ChangeGuildInfo, "CHANGE_GUILD_INFO",
            "nJoinType nJoinLevel nFlag nEmblem szGuildIntro"),
        Row(&PacketManager::Send_KickoutGuildMember, "KICKOUT_GUILD_MEMBER", "nKickOutPlayerID"),
        Row(&PacketManager::Send_ChangeGuildMemberGrade, "CHANGE_GUILD_MEMBER_GRADE", "nChangePlayerID eMemberGrade"),
        Row(&PacketManager::Send_ApplyGuild, "APPLY_GUILD", "nGuildID"),
        Row(&PacketManager::Send_LeaveGuild, "LEAVE_GUILD", "nGuildID"),
        Row(&PacketManager::Send_GuildInfo, "GUILD_INFO", "nGuildID"),
        Row(&PacketManager::Send_AllowGuildMember, "ALLOW_GUILD_MEMBER", "nGuildID nAllowPlayerID nAllow"),
        Row(&PacketManager::Send_ApplyGuildCancle, "APPLY_GUILD_CANCLE", "nGuildID"),
        Row(&PacketManager::Send_SearchGuild, "SEARCH_GUILD", "szGuildName"),
        Row(&PacketManager::Send_GuildAttend, "GUILD_ATTEND", ""),
        Row(&PacketManager::Send_GuildWeekReward, "GUILD_WEEK_REWARD", ""),
        Row(&PacketManager::Send_DailyGuildDungeonReward, "DAILY_GUILD_DUNGEON_REWARD", ""),
        Row(&PacketManager::Send_GuildBossDamage, "GUILD_BOSS_DAMAGE", "dbDamage nDamageUnit"),
        Row(&PacketManager::Send_GuildBossDamageReward, "GUILD_BOSS_DAMAGE_REWARD", "nIndex nAllReward"),
        Row(&PacketManager::Send_WeekGuildRankingPointReward, "WEEK_GUILD_RANKING_POINT_REWARD", ""),
        Row(&PacketManager::Send_GuildTotalPointRanking, "GUILD_TOTAL_POINT_RANKING", ""),
        Row(&PacketManager::Send_FigureEquip, "FIGURE_EQUIP", "nSlotID nType nEquipSlot"),
        Row(&PacketManager::Send_EnchantFigure, "ENCHANT_FIGURE", "nSlotID SlotArray"),
        Row(&PacketManager::Send_SuccessionItem, "SUCCESSION_ITEM", "nFromSlotID nTargetSlotID"),
        Row(&PacketManager::Send_MixFigure, "MIX_FIGURE", "FigureArray nGradeSlots"),
        Row(&PacketManager::Send_FigureOptionChange, "FIGURE_OPTION_CHANGE", "nSlotID nAuto nGrade nSelect"),
        Row(&PacketManager::Send_FigureOptionLock, "FIGURE_OPTION_LOCK", "nSlotID nSlots"),
        Row(&PacketManager::Send_FigureLock, "FIGURE_LOCK", "nSlotID nLockState"),
        Row(&PacketManager::Send_GoldcardEquip, "GOLDCARD_EQUIP", "nSlotID nType nEquipSlot"),
        Row(&PacketManager::Send_EnchantGoldcard, "ENCHANT_GOLDCARD", "nSlotID SlotArray"),
        Row(&PacketManager::Send_SuccessionGoldcard, "SUCCESSION_GOLDCARD", "nFromSlotID nTargetSlotID"),
        Row(&PacketManager::Send_MixGoldcard, "MIX_GOLDCARD", "GoldCardArray nGradeSlots"),
        Row(&PacketManager::Send_GoldcardOptionChange, "GOLDCARD_OPTION_CHANGE", "nSlotID nAuto nGrade nSelect"),
        Row(&PacketManager::Send_GoldcardOptionLock, "GOLDCARD_OPTION_LOCK", "nSlotID nSlots"),
        Row(&PacketManager::Send_GoldcardLock, "GOLDCARD_LOCK", "nSlotID nLockState"),
        Row(&PacketManager::Send_GoldcardReddot, "GOLDCARD_REDDOT", "nSlotID nRedDot"),
        Row(&PacketManager::Send_GoldcardReddotSet, "GOLDCARD_REDDOT_SET", "nRedDot"),
        Row(&PacketManager::Send_GoldcardOptionBuy, "GOLDCARD_OPTION_BUY", "nSlotID nSlots nGroup nGrade"),
        Row(&PacketManager::Send_QuestUpdateGoldcard, "QUEST_UPDATE_GOLDCARD", ""),
        Row(&PacketManager::Send_AuctionGoldcardSell, "AUCTION_GOLDCARD_SELL", ""),
        Row(&PacketManager::Send_AuctionGoldcardBuy, "AUCTION_GOLDCARD_BUY", ""),
        Row(&PacketManager::Send_AuctionGoldcardSellCancle, "AUCTION_GOLDCARD_SELL_CANCLE", ""),
        Row(&PacketManager::Send_AuctionGoldcardSellReward, "AUCTION_GOLDCARD_SELL_REWARD", ""),
        Row(&PacketManager::Send_GoldcardCollectionInfo, "GOLDCARD_COLLECTION_INFO", ""),
        Row(&PacketManager::Send_GoldcardAddCollection, "GOLDCARD_ADD_COLLECTION", "nCollectionID Materials"),
        Row(&PacketManager::Send_GoldcardFavoriteAddCollection, "GOLDCARD_FAVORITE_ADD_COLLECTION", "nCollectionID"),
        Row(&PacketManager::Send_GoldcardFavoriteDeleteCollection, "GOLDCARD_FAVORITE_DELETE_COLLECTION",
            "nCollectionID"),
        Row(&PacketManager::Send_TrophyEquip, "TROPHY_EQUIP", "nSlotID nEquipSlot"),
        Row(&PacketManager::Send_EnchantTrophy, "ENCHANT_TROPHY", "nSlotID nCount"),
        Row(&PacketManager::Send_SuccessionTrophy, "SUCCESSION_TROPHY", "nFromSlotID nTargetSlotID"),
        Row(&PacketManager::Send_MixTrophy, "MIX_TROPHY", "TrophyArray nGradeSlots"),
        Row(&PacketManager::Send_TrophyOptionChange, "TROPHY_OPTION_CHANGE", "nSlotID nAuto nGrade nSelect"),
        Row(&PacketManager::Send_TrophyOptionLock, "TROPHY_OPTION_LOCK", "nSlotID nSlots"),
        Row(&PacketManager::Send_TrophyLock, "TROPHY_LOCK", "nSlotID nLockState"),
        Row(&PacketManager::Send_TrophyReddot, "TROPHY_REDDOT", "nSlotID nRedDot"),
        Row(&PacketManager::Send_TrophyReddotSet, "TROPHY_REDDOT_SET", "nRedDot"),
        Row(&PacketManager::Send_TrophyOptionBuy, "TROPHY_OPTION_BUY", "nSlotID nSlots nGroup nGrade"),
        Row(&PacketManager::Send_AuctionTrophySell, "AUCTION_TROPHY_SELL", ""),
        Row(&PacketManager::Send_AuctionTrophyBuy, "AUCTION_TROPHY_BUY", ""),
        Row(&PacketManager::Send_AuctionTrophySellCancle, "AUCTION_TROPHY_SELL_CANCLE", ""),
        Row(&PacketManager::Send_AuctionTrophySellReward, "AUCTION_TROPHY_SELL_REWARD", ""),
        Row(&PacketManager::Send_GuardiancardEquip, "GUARDIANCARD_EQUIP", "nSlotID nType nEquipSlot"),
        Row(&PacketManager::Send_EnchantGuardiancard, "ENCHANT_GUARDIANCARD", "nSlotID SlotArray"),
        Row(&PacketManager::Send_MixGuardiancard, "MIX_GUARDIANCARD", "GuardianCardArray nGradeSlots"),
        Row(&PacketManager::Send_GuardiancardOptionChange, "GUARDIANCARD_OPTION_CHANGE",
            "nSlotID nAuto nGrade nSelect"),
        Row(&PacketManager::Send_GuardiancardOptionLock, "GUARDIANCARD_OPTION_LOCK", "nSlotID nSlots"),
        Row(&PacketManager::Send_GuardiancardLock, "GUARDIANCARD_LOCK", "nSlotID nLockState"),
        Row(&PacketManager::Send_GuardiancardReddot, "GUARDIANCARD_REDDOT", "nSlotID nRedDot"),
        Row(&PacketManager::Send_GuardiancardReddotSet, "GUARDIANCARD_REDDOT_SET", "nRedDot"),
        Row(&PacketManager::Send_GuardiancardOptionBuy, "GUARDIANCARD_OPTION_BUY", "nSlotID nSlots nGroup nGrade"),
    };
}

/// Nobody logs in, so the server checks each request against its own schema and then refuses it with the right reply.
class RequestsTest : public testing::Test {
protected:
    // Runs before each test on a newly built fixture, so no test sees requests that another one
    // sent.
    void SetUp() override {
        // The manager is given the socket before the connection is started, so it already has it
        // when the first data arrives.
        packets.Open(socket);
        socket->Open({}, {}, {});
        // Connecting takes several updates, so this polls. If it fails, the assertion leaves SetUp
        // at once and GoogleTest skips the test's body, though TearDown still runs.
        ASSERT_TRUE(Await([&] { return socket->IsConnected(); }));
        // Comes after the wait because it needs a connection that is up; the tests send their
        // requests only after this.
        packets.SendHeld();
    }
    // Fails a test for any problem the server has noted, even when all its replies arrived as
    // expected. The one kind let through is a request for which the server has no rule yet. EXPECT
    // rather than ASSERT lets every remaining problem be reported too.
    void TearDown() override {
        for (const std::string& problem : server.TakeProblems())
            EXPECT_THAT(problem, HasSubstr("has no rule yet"));
    }

    // Polls until the condition holds and passes on what Eventually returns. There is no frame
    // loop in these tests, so the socket's Update has to be called here. It comes before the
    // check, so that whatever an update delivers counts in the same round.
    bool Await(const std::function<bool()>& condition) {
        return Eventually([&] {
            socket->Update();
            return condition();
        });
    }

    /// The newest request of that name, once the server has one.
    nlohmann::json Body(std::string_view name) {
        // Waits for the first request of that name only. Once one has been counted this is
        // satisfied at once, so a test that sends the same name again must wait for the second
        // reply before it asks for the body.
        Await([&] { return server.Count(name) > 0; });
        // Bodies are indexed from 0, so the newest is at the count less one: after both
        // CHANGE_NICKNAME rows the count is 2 and index 1 is read. Text that is not valid JSON
        // makes parse throw, which fails the test.
        return nlohmann::json::parse(server.Bodies(name).at(server.Count(name) - 1));
    }

    // The order of these three members matters. They are built from top to bottom, and the
    // socket's initialiser needs both the server's port and the packet manager. They are destroyed
    // in reverse, so the fixture lets go of the socket before the other two disappear.
    LocalServer server;
    PacketManager packets;
    // The port is asked of the running server instead of being fixed here, so the address can only
    // be put together once the server exists.
    Shared<Network::CommonSocket> socket =
        MakeShared<Network::CommonSocket>(Format("net.tcp://127.0.0.1:{0}", server.GamePort()), packets);
};

// Sends one request at a time and waits for its reply before the next, so a reply that is counted
// belongs to the row in hand.
TEST_F(RequestsTest, EachArgumentReachesItsKeyAndEachReplyItsListener) {
    // Declared outside the loop because the listeners hold a reference to it; one that ran after
    // its own round would still find it alive.
    int replies = 0;
    for (const Request& request : PlainRequests()) {
        // Adds the request's name to any failure in this round, which otherwise would not show
        // which row it came from.
        SCOPED_TRACE(request.name);
        replies = 0;
        request.send(packets, replies);
        // Exactly one reply is wanted. If two came within the same update the count would jump to
        // 2, the condition would never hold and the wait would fail. A failure here ends the whole
        // walk, so later rows are not tried.
        ASSERT_TRUE(Await([&] { return replies == 1; }));
        // Read after the reply has come, which shows that the server has already taken this
        // request in; for a name used by two rows this gives the second body and not the first.
        const nlohmann::json body = Body(request.name);
        // Counts keys, not arguments, and rises only when a key is checked.
        int position = 0;
        // For "nItemID nCount" the value under nItemID must contain 1 and the one under nCount
        // must contain 2. Comparing the dumped text lets one check serve numbers, strings, lists
        // and records. An empty key list may still split into one empty piece, which is skipped. A
        // missing key makes at throw, so it fails the test instead of passing as null.
        for (const std::string_view key : Strings::Split(request.keys, ' '))
            if (!key.empty())
                EXPECT_THAT(body.at(key).dump(), HasSubstr(std::to_string(++position))) << key;
    }
}

// The two kinds of level-up answer with different records, so the listener takes any record and
// notes the name of its type.
TEST_F(RequestsTest, ALevelUpChoosesItsRecordByType) {
    std::vector<std::string_view> replies;
    // Keeps views of the names, not copies, and they are compared after the replies themselves are
    // gone; this relies on the name belonging to the type and not to the single reply.
    const Network::PacketResponseListener note = [&](const AnyRecord& reply) {
        replies.push_back(reply.Type()->Name());
        return 0;
    };
    // Type 1 selects PLAYER_LEVELUP2. The count is the largest value that 32 unsigned bits can
    // hold, so a step that treated it as signed would turn it into -1.
    packets.Send_PlayerLevelup(note, 1, 4294967295U);
    // Type 0 selects PLAYER_LEVELUP, sent second so that the order of the replies can be told
    // apart.
    packets.Send_PlayerLevelup(note, 0, 2);
    ASSERT_TRUE(Await([&] { return replies.size() == 2; }));
    // ElementsAre checks the order as well as the names: the replies must arrive in the order in
    // which the requests were sent.
    EXPECT_THAT(replies, testing::ElementsAre("_PACKET_RESPONSE_PLAYER_LEVELUP2", "_PACKET_RESPONSE_PLAYER_LEVELUP"));
    // Compared as text, so that a negative number or a quoted string would not pass for the same
    // value.
    EXPECT_EQ(Body("PLAYER_LEVELUP2")["nCount"].dump(), "4294967295");
    EXPECT_EQ(Body("PLAYER_LEVELUP")["nCount"], 2);
}

// Covers keys whose values the caller does not pass. The listeners are left empty because only the
// sent bodies matter, and Body does the waiting.
TEST_F(RequestsTest, SomeValuesComeFromElsewhereThanTheArguments) {
    // None of the arguments passed below is 37, so finding it under nKillCount shows that it was
    // read from nDieCount.
    GameData::Inst()->nDieCount = 37;
    packets.Send_ZoneEnd({}, 100101, 0, 1, 50, 1, 1);
    EXPECT_EQ(Body("ZONE_END")["nKillCount"], 37);

    // Has to be connected before the request is sent, since that method takes nothing but a
    // listener and gets its values from here. The lambda captures nothing, so it refers to nothing
    // that ends with the test.
    Network::currentWalletState.Connect(
        [] { return Network::WalletState{.tokenName = "TKN", .amountIn = 9, .amountOut = 1234567}; });
    packets.Send_reqBuyToken({});
    const nlohmann::json exchange = Body("BUY_TOKKEN");
    // The amount going in is sent as a plain number, 9.
    EXPECT_EQ(exchange["nPoint"], 9);
    // The amount coming out is sent as text with its digits grouped in threes, so 1234567 becomes
    // "1,234,567".
    EXPECT_EQ(exchange["szNum"], "1,234,567");
    EXPECT_EQ(exchange["szCurrency"], "TKN");

    // Only the item and the count are passed; the mix type of 1 expected below is neither of them
    // and is filled in by the method.
    packets.Send_MixItem({}, 10001, 5);
    EXPECT_EQ(Body("MIX_ITEM")["nMixType"], 1);
    packets.Send_ChangeNickname({});
    // Holds for a key sent as null and equally for one left out, because reading a key with
    // brackets from a JSON object that is not const adds it as null.
    EXPECT_TRUE(Body("CHANGE_NICKNAME")["szChangeName"].is_null());
    // Takes no listener, so it does not fit the shape that Row asks for and is checked here.
    packets.Send_Chat(2, "Hello");
    EXPECT_EQ(Body("CHAT")["strChatContents"], "Hello");
}

} // namespace
