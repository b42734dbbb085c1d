#include "economy/summon/InterSummon.h"
#include "net/PushHooks.h"

void ConnectEconomy() {
    PushHooks::summonLimitsReset.Connect(&InterSummon::LimitsReset);
}
