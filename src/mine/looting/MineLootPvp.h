#pragma once

#include "protocol/Forward.h"

#include <cstdint>

/// The raid's battle: the player's attack team against the target's defence team, in the scene "Plunder", drawn
/// into a texture that the battle window shows. The outcome is settled before the fight; the fight shows it.
class MineLootPvp : public Component {
public:
    /// 1 when the attackers won, 0 when the defenders did; and the target's player id.
    using Outcome = Callback<int32_t, uint32_t>;

    /// Starts the battle against `data` and returns at once; `ret` hears the outcome once. With `stealth` the
    /// battle opens with the message of the failed stealth attack.
    static void LoadScene(const Shared<Zelqor::Struct::_MINE_LOOTING_DATA>& data, Outcome ret, bool stealth);
    /// Lets go of the scene, if it is loaded.
    static void UnloadScene();

    REFLECT(MineLootPvp, Component);
};
