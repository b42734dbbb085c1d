#pragma once

#include "engine/Prelude.h"

/// The part of a chat row or a block-list row that a player taps to pick its sender.
class PlayerPart : public Component {
public:
    int32_t nPlayerID() const { return playerId; }
    void OnClickPlayer();

    int32_t playerId = 0;
    Callback<Ref<PlayerPart>> onClickPlayer;

    REFLECT(PlayerPart, Component, OPERATIONS(OnClickPlayer));
};
