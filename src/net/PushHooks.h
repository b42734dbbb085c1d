#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/enums/PartyEnums.h"

struct _TABLE_QUEST;

/// What the server's pushes mean to the features. When one of these is raised, the client state is up to date and the
/// red dots are seen to. A window that is named here is to be refreshed only if it is open. Each hook has one feature
/// to answer it, so that none can be forgotten unnoticed.
namespace PushHooks {

template <class Record>
using ListOf = SharedList<Shared<Record>>;
using Rewards = ListOf<Zelqor::Packet::_REWARD_ITEM>;

// The HUD and the battle

inline Hook<void()> pointsChanged{"pointsChanged"};
inline Hook<void()> obtainableRubyChanged{"obtainableRubyChanged"};
/// At most once a second.
inline Hook<void()> pickPowerChanged{"pickPowerChanged"};
inline Hook<void()> adBuffsChanged{"adBuffsChanged"};
/// The HUD's mine button is to appear.
inline Hook<void()> mineUnlocked{"mineUnlocked"};
/// For the scrolling notice.
inline Hook<void(const std::string& text)> noticeReceived{"noticeReceived"};
/// The battle result drops the rewards that it collected, and remembers the kind.
inline Hook<void(Zelqor::Enum::eUI kind)> rewardPushBegan{"rewardPushBegan"};
/// For the battle result.
inline Hook<void(Rewards rewards)> battleRewarded{"battleRewarded"};
/// For the HUD's item toast.
inline Hook<void(Rewards rewards)> repeatRewarded{"repeatRewarded"};
inline Hook<void(Rewards points, Rewards items)> rewardedWhilePowerSaving{"rewardedWhilePowerSaving"};
/// The HUD's raid button.
inline Hook<void()> raidStateChanged{"raidStateChanged"};
/// The stage controller is to lock on the zone, and a second later to change to it.
inline Hook<void(int32_t zoneID)> raidZoneReserved{"raidZoneReserved"};
inline Hook<void(int32_t zoneID)> raidZoneDue{"raidZoneDue"};
/// The stage controller is to leave the dungeon if it is in a zone of the dungeon-master contest.
inline Hook<void()> dungeonMasterZoneClosed{"dungeonMasterZoneClosed"};

// Reward popups and the inventory

inline Hook<void(Zelqor::Enum::eUI kind, Rewards rewards, int32_t offlineSeconds)> openRewardPopup{"openRewardPopup"};
/// For the popup that was just opened.
inline Hook<void(const std::string& text)> setRewardPopupMessage{"setRewardPopupMessage"};
inline Hook<void(Rewards rewards)> openWideRewardPopup{"openWideRewardPopup"};
/// The wide popup in its developer form.
inline Hook<void(Rewards rewards)> openDeveloperRewardPopup{"openDeveloperRewardPopup"};
/// To be added to the reward record.
inline Hook<void(Rewards rewards)> rewardsTallied{"rewardsTallied"};
/// To be equipped; once that is answered, the red dots of tab `equipSlot` + 1000 are to be checked.
inline Hook<void(int32_t itemID, int32_t equipSlot)> skinReceived{"skinReceived"};
/// To be equipped.
inline Hook<void(int32_t itemID)> mercenaryReceived{"mercenaryReceived"};
/// To be entered in the player's conjurant data.
inline Hook<void(int32_t itemID, int32_t equipSlot)> conjurantReceived{"conjurantReceived"};
/// The inventory's page, in place, if it is on tab 0, 1 or 5 and not rerolling options; and the reward record's items.
inline Hook<void()> rewardsDelivered{"rewardsDelivered"};
inline Hook<void(Callback<> done)> reloadInventory{"reloadInventory"};

// Cards and relics

/// The trophy window is to be reopened.
inline Hook<void()> trophiesChanged{"trophiesChanged"};
/// The magic crystal window.
inline Hook<void(uint32_t missionID)> relic2MissionChanged{"relic2MissionChanged"};

// Quests, titles, attendance and events

/// A daily or repeating quest, for the quest popup.
inline Hook<void(Shared<Zelqor::Struct::_QUEST_DATA> quest)> questChanged{"questChanged"};
/// Both are null once the last one is done.
inline Hook<void(Shared<Zelqor::Struct::_QUEST_DATA> quest, Shared<_TABLE_QUEST> row)> mainQuestChanged{
    "mainQuestChanged"};
/// At most once a second.
inline Hook<void()> guideQuestsChanged{"guideQuestsChanged"};
inline Hook<void(Shared<Zelqor::Struct::_TITLE_DATA> title)> titleChanged{"titleChanged"};
inline Hook<void()> titleCoinsGained{"titleCoinsGained"};
/// The attendance window is to be reopened.
inline Hook<void()> attendanceReplaced{"attendanceReplaced"};
/// One entry, at most once a second.
inline Hook<void()> attendanceChanged{"attendanceChanged"};
/// The event window is to close its quantity picker.
inline Hook<void()> eventLimitsReset{"eventLimitsReset"};

// Shops and exchanges

/// The shop is to rebuild its lineup, and scroll back.
inline Hook<void()> shopLimitsReset{"shopLimitsReset"};
/// The summon window's costs.
inline Hook<void()> summonLimitsReset{"summonLimitsReset"};
inline Hook<void()> auctionCountsReset{"auctionCountsReset"};
/// The coin exchange window.
inline Hook<void()> tokenLimitReset{"tokenLimitReset"};
inline Hook<void(int32_t passID)> passChanged{"passChanged"};
/// After one or more of those, at most once a second.
inline Hook<void()> passesChanged{"passesChanged"};

// Contests

/// For the PvP toast. The player record still holds the standing from before.
inline Hook<void(Shared<Zelqor::Struct::_PVP_DATA> result)> pvpResultReceived{"pvpResultReceived"};
/// The raid lobby.
inline Hook<void()> raidPartyChanged{"raidPartyChanged"};
/// These two are for the raid toast.
inline Hook<void(ListOf<Zelqor::Struct::_RAID_BATTLE_INFO> members)> raidDamageReported{"raidDamageReported"};
inline Hook<void(ListOf<Zelqor::Struct::_RAID_REWARD_INFO> members)> raidRewardsReported{"raidRewardsReported"};
/// The contest keeps both, and its window shows them.
inline Hook<void(Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE state, int32_t memberCount)> dungeonMasterPartyChanged{
    "dungeonMasterPartyChanged"};
/// The contest keeps the state and sets `requestRegistMatch` to 2; its window shows the state and the party.
inline Hook<void(Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE state)> dungeonMasterMatchEnded{"dungeonMasterMatchEnded"};
/// The contest is to clear its state, and its window to be reopened.
inline Hook<void()> dungeonMasterSeasonChanged{"dungeonMasterSeasonChanged"};

// Chat, rankings and the guild

inline Hook<void(Shared<Zelqor::Packet::_PACKET_BROADCAST_CHAT> line)> chatReceived{"chatReceived"};
inline Hook<void(ListOf<Zelqor::Packet::_PACKET_BROADCAST_CHAT> lines)> guildChatHistoryReceived{
    "guildChatHistoryReceived"};
/// The chat is to reset its guild time mark.
inline Hook<void()> guildChatEnded{"guildChatEnded"};
/// The ranking window's daily stage reward.
inline Hook<void()> stageRewardReset{"stageRewardReset"};
/// An open member window is to fetch its guild and then the weekly point ranking anew, and after that to have
/// "InterGuildMember.BadgeGuildRankingReward" checked.
inline Hook<void()> guildDayBegan{"guildDayBegan"};
/// To be kept as the player's own guild.
inline Hook<void(Shared<Zelqor::Struct::_GUILD_DATA> guild)> guildDataReceived{"guildDataReceived"};
/// The member window is to reopen its waiting list, if that page is showing.
inline Hook<void()> guildMembersChanged{"guildMembersChanged"};
/// The join window's waiting list, if that page is showing.
inline Hook<void()> guildApplicationsChanged{"guildApplicationsChanged"};
inline Hook<void()> closeGuildJoinWindow{"closeGuildJoinWindow"};
inline Hook<void()> closeGuildMemberWindow{"closeGuildMemberWindow"};
/// The player's entry in the guild that is kept, or null.
inline Hook<Shared<Zelqor::Struct::_GUILD_MEMBER_DATA>()> ownGuildMember{"ownGuildMember"};

// The mine

inline Hook<void()> plunderTicketsReset{"plunderTicketsReset"};
/// The workshop's achievements, at most once a second.
inline Hook<void()> arcanaQuestsChanged{"arcanaQuestsChanged"};

// Developer tools

inline Hook<bool()> isDeveloperMenuShown{"isDeveloperMenuShown"};

} // namespace PushHooks
