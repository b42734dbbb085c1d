#pragma once

#include "engine/scene/Component.h"
#include "protocol/Forward.h"

class Image;
class ScrollView;
class Text;
class UILevelInfo;

/// One member of a contest party: rank and its change, portrait, server, level, name and the floor reached.
class DungeonMasterItem : public Component {
public:
    void Clear();
    void SetData(const Shared<Zelqor::Struct::_DUNGEONMASTER_PARTY_INFO>& partyInfo);
    void OnDetail();

    int32_t nPlayerID = 0;

private:
    Ref<Text> textRank;
    Ref<Text> textRankOld;
    Ref<Image> profile;
    Ref<Text> textServer;
    Ref<UILevelInfo> uiLevelInfo;
    Ref<Text> textName;
    Ref<Text> textScoreName;
    Ref<Text> textScore;

    REFLECT(DungeonMasterItem, Component, FIELDS(textServer, uiLevelInfo, textName),
            OPTIONAL_FIELDS(textRank, textRankOld, profile, textScoreName, textScore), OPERATIONS(OnDetail));
};

/// A compact member row: portrait, name and points.
class DungeonMasterItemScore : public Component {
public:
    void Clear();
    void SetData(const Shared<Zelqor::Struct::_DUNGEONMASTER_PARTY_INFO>& partyInfo);

    int32_t nPlayerID = 0;

private:
    Ref<Image> profile;
    Ref<Text> textName;
    Ref<Text> textScore;

    REFLECT(DungeonMasterItemScore, Component, FIELDS(profile, textName), OPTIONAL_FIELDS(textScore));
};

/// A player's line: portrait, name and damage.
class UIDungeonMasterPlayerInfo : public Component {
public:
    void Clear();
    void SetProfile(int32_t profileID, std::string_view name, int64_t damage);

private:
    Ref<Image> imgProfile;
    Ref<Text> txtName;
    Ref<Text> txtDamage;

    REFLECT(UIDungeonMasterPlayerInfo, Component, FIELDS(imgProfile, txtName, txtDamage));
};

/// The party's standing: the player's own row, the top three and the rest of the party.
class UIDungeonMasterRank : public Component {
public:
    void Clear();
    /// Loads the list, asking again while a player in a party gets none, then draws it and runs `response`.
    void UpdatePartyList(Callback<> response);
    static void Send_LoadDungeonMasterPartyList(Callback<> response);
    void UpdateMyPartyInfo();
    /// Draws the list as the record holds it.
    void DrawList();

private:
    /// A heading shows only over rows that show.
    void ShowHeadings();

    Ref<DungeonMasterItem> dungeonMasterItemMy;
    std::vector<Ref<DungeonMasterItem>> dungeonMasterItemRankers;
    Ref<DungeonMasterItem> dungeonMasterItemBase;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> textNoContent;
    Ref<SceneObject> goHeadingMy;
    Ref<SceneObject> goHeadingTop;
    Ref<SceneObject> goHeadingRest;

    REFLECT(UIDungeonMasterRank, Component,
            FIELDS(dungeonMasterItemMy, dungeonMasterItemRankers, dungeonMasterItemBase, scrollRect, textNoContent),
            OPTIONAL_FIELDS(goHeadingMy, goHeadingTop, goHeadingRest));
};
