#include "battle/actors/Connect.h"

void ConnectBattle() {
    ConnectActors();
}
