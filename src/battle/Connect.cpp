#include "battle/actors/Connect.h"

#include "battle/stage/Connect.h"

void ConnectBattle() {
    ConnectActors();
    ConnectStage();
}
