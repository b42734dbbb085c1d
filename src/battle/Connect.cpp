/*
 * Hooks up the battle by calling the connector of each of its parts.
 */
#include "battle/actors/Connect.h"

#include "battle/camera/Connect.h"
#include "battle/hud/Connect.h"
#include "battle/sound/Connect.h"
#include "battle/stage/Connect.h"

void ConnectBattle() {
    ConnectActors();
    ConnectCamera();
    ConnectSound();
    ConnectStage();
    ConnectHud();
}
