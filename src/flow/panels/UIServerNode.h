#pragma once

#include "engine/Prelude.h"
#include "flow/state/GameData.h"

/// One server group, with the player's name there.
class UIServerNode : public Component {
public:
    /// How the group's number and name are set.
    enum Type : int32_t { kTwoLines = 1, kOneLine = 2 };

    /// `ret` gets the group's id when the entry is tapped.
    void SetServerNode(const GameData::SERVERGROUP& server, Type type, Callback<int32_t> ret);
    /// Marks the entry if it shows that group, and else unmarks it.
    void SelectNode(int32_t id);
    void OnClick() { onClick(serverID); }

private:
    Ref<Text> txtServerName;
    Ref<Text> txtNickName;
    Ref<SceneObject> goSelected;
    Ref<SceneObject> goCreatable;
    Ref<SceneObject> goChangeServer;
    int32_t serverID = 0;
    Callback<int32_t> onClick;

    REFLECT(UIServerNode, Component, FIELDS(txtNickName, goSelected, goCreatable),
            OPTIONAL_FIELDS(txtServerName, goChangeServer), OPERATIONS(OnClick));
};
