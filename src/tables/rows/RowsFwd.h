#pragma once

// Every row record by name, and the header that defines it.
//
// A row's fields are the keys of its JSON object, and the first of them is its key in the table. Members that RECORD
// does not list are the client's own. Every lookup of a key gives the same row, so all users see what one writes there.
// An operation named after an `sz` field gives that text in the player's language. Ability ids count from 1, with 0
// for none, and lists such as `dwabilityIndex` and `dwabilitycount` run side by side. No list's length can be trusted.

namespace Zelqor::Struct {
struct _COLLECTION_DATA;
}

// Entries.h
struct AbilityInfo;
struct _MATERIAL_DATA;
struct _REWARD_DATA;
struct _OWNED_EFFECT;
struct ITEM_COUNT;

// AbilityRows.h
struct _TABLE_ABILITY;
struct _TABLE_CREATURE_ABILITY;
struct _TABLE_ABILITY_ORDER;

// InterfaceRows.h
struct _TABLE_TOTAL_STRIING;
struct _TABLE_BANNED_WORD;
struct UIFixMember;
struct _TABLE_UIFIX;
struct _TABLE_ICON;
struct _TABLE_PROFILE;
struct _TABLE_POST;
struct _TABLE_OPEN_NOTICE;

// ItemRows.h
struct _TABLE_ITEM;
struct _TABLE_ITEM_ABILITY;
struct _TABLE_ITEM_BUFF;
struct _TABLE_ITEM_ANTIQUITY;
struct _TABLE_ELEMENTAL_TABLET;
struct _TABLE_RANDOM_ABILITY;
struct _TABLE_RANDOM_ABILITY_GROUP;
struct _TABLE_ITEM_STARGRADE;
struct _TABLE_AUCTION;
struct _TABLE_GOODSLIST;

// LootRows.h
struct _TABLE_ITEM_MIX;
struct _TABLE_ITEM_PACK_LEV;
struct _TABLE_ITEM_PACK_LEV_ALTER;
struct _TABLE_ITEM_PACK_NORM;
struct _TABLE_ITEM_PACK_NORM_01;
struct _TABLE_ITEM_REWARDGROUP;
struct _TABLE_ITEMGROUP_DROP;
struct _TABLE_DROPOBJECT;
struct _TABLE_ITEM_COLLECTION;

// EnhanceRows.h
struct _TABLE_ITEM_INTENSION_ACC;
struct _TABLE_ITEM_INTENSION_PET;
struct _TABLE_ITEM_INTENSION_FIGURE;
struct _TABLE_ITEM_INTENSION_POTENTIAL;
struct _TABLE_ITEM_INTENSION_WEP;
struct _TABLE_ITEM_INTENSION_TROPHY;
struct _TABLE_BLESS_INTENSION;
struct _TABLE_ITEM_SENTINEL_ABILITY;
struct _TABLE_RELIC;
struct _TABLE_RELIC_INTENSION;
struct _TABLE_SEAL;
struct _TABLE_RELICS02_INTENSION;
struct _TABLE_RELICS02_CORRECT;
struct _TABLE_RELICS02_MISSION;
struct _TABLE_RELICS02_ICON;
struct _TABLE_GOLENCARD_CONDITION;
struct _TABLE_GOLENCARD_COST;

// GrowthRows.h
struct _TABLE_EXP;
struct _TABLE_STEP_EXP;
struct _TABLE_STEP_MONEY;
struct _TABLE_STEP_ORDER;
struct _TABLE_EMBLEM;
struct _TABLE_PATTERN;
struct _TABLE_PATTERN_COMBINE;
struct _TABLE_MERCENARY_ABILITY;
struct _TABLE_CONJURANT_ABILITY;
struct _TABLE_CHARACTER_START_SET;

// SkillRows.h
struct _TABLE_SKILL;
struct _TABLE_SKILL_ENCHANT;
struct _TABLE_SKILL_ENCHANTRS;
struct _TABLE_SKILL_TRANSCEND;
struct _TABLE_SKILL_EXCEEDLIMITS;
struct _TABLE_SKILL_EXCEEDENCHANT;
struct _TABLE_PASSIVE;
struct _TABLE_AURA;

// ZoneRows.h
struct _TABLE_ZONE;
struct _TABLE_ZONEBREAKTHROUGHSTEP;
struct _TABLE_ZONEGROUP;
struct _TABLE_ZONEGROUPROOT;
struct _TABLE_ZONEMONSTER;
struct _TABLE_ZONEREWARD;
struct _TABLE_CREATURE;
struct _TABLE_AI;
struct _TABLE_GAMEMODE;
struct _TABLE_PENALTY;
struct _TABLE_CONTENT_LIMIT;
struct _TABLE_CONDITION;
struct GroupData;
struct WaveData;

// ContestRows.h
struct _TABLE_PVP;
struct _TABLE_PVP_REWARD;
struct _TABLE_PVP_PLAYER;
struct _TABLE_RAID_PLAYER;
struct _TABLE_RAID2_SCHEDULE;
struct _TABLE_RAID2_TEAMCREATE;
struct _TABLE_RAID2_PLAYER;
struct _TABLE_RAID2_PLAYERABILLITY;
struct _TABLE_RAID2_REWARD;
struct _TABLE_RAID2_DUNGEONREWARD;

// GuildRows.h
struct _TABLE_GUILD;
struct _TABLE_GUILD_DIAMONDPICK;
struct _TABLE_GUILD_RANK_REWARD;
struct _TABLE_GUILD_PP_REWARD;
struct _TABLE_GUILDBOSS_STEP_REWARD;
struct _TABLE_RANKING;

// ShopRows.h
struct _TABLE_SHOP;
struct _TABLE_SHOP_PACKAGE;
struct _TABLE_SHOP_DAILY_PACKAGE;
struct _TABLE_SHOP_PASS;
struct _TABLE_SUMMONSTORE;

// QuestRows.h
struct _TABLE_QUEST;
struct _TABLE_CRAFTQUEST;
struct _TABLE_TITLE;
struct _TABLE_ATTENDANCE;
struct _TABLE_ATTENDANCECALL;
struct _TABLE_EVENT_SCHEDULE;
struct _TABLE_EVENT_ITEM;
struct _TABLE_CONTENTS_GUIDE;
struct _TABLE_CONTENTS_GUIDE_FILTER;
struct _TABLE_SPECIALMISSION_REWARD;

// MineRows.h
struct _TABLE_MINE;
struct _TABLE_BARRACK;
struct _TABLE_RECRUIT;
struct _TABLE_ARMY_ABILITY;
struct _TABLE_ARMY_APPEARANCE;
struct _TABLE_PLUNDER_ABILITY;
struct _TABLE_PLUNDER_REWARD;
struct _TABLE_CRAFTFACTORY;
struct _TABLE_CRAFTRECIPE;
