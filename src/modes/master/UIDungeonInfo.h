#pragma once

#include "engine/scene/Component.h"

class ItemSlot;
class Text;
class UIDungeonInfoItem;

/// The contest's dungeons of a season, and the panel that shows the next one to play with its rewards.
class UIDungeonInfo : public Component {
public:
    struct DungeonData {
        uint32_t dungeonID = 0;
        /// Shown as the floor.
        int32_t dwZoneChapter = 0;
        std::array<std::pair<int32_t, int64_t>, 3> rewards{};
    };

    /// The season's dungeons: every contest zone from `startDungeon` on, in zone order.
    void SetTable(uint32_t scheduleID, uint32_t startDungeon);
    /// Draws the dungeon `nextID`; 0 draws the first, and one past the list the last. An empty list draws nothing.
    void ReloadData(uint32_t nextID);
    /// The dungeon after `dungeonID`; `dungeonID` itself when it is the last or not in the list.
    uint32_t GetNextDungeonID(uint32_t dungeonID) const;
    std::pair<uint32_t, uint32_t> GetStartEnd() const;

    const std::vector<DungeonData>& List() const { return list; }

private:
    std::vector<DungeonData> list;
    Ref<UIDungeonInfoItem> item;

    REFLECT(UIDungeonInfo, Component, FIELDS(item));
};

/// One dungeon of the contest: its floor and rewards, looking cleared, next or still to come.
class UIDungeonInfoItem : public Component {
public:
    void OnDrawData(const UIDungeonInfo::DungeonData& dungeonData);

private:
    Ref<SceneObject> Normal;
    Ref<SceneObject> Select;
    Ref<SceneObject> Clear;
    Ref<Text> textStage;
    std::vector<Ref<ItemSlot>> rewards;

    REFLECT(UIDungeonInfoItem, Component, FIELDS(Normal, Select, Clear, textStage, rewards));
};
