/*
 * Connects the push hooks for summon limits and auction counts to their handlers.
 */
#include "economy/auction/InterExchange.h"
#include "economy/summon/InterSummon.h"
#include "net/PushHooks.h"

void ConnectEconomy() {
    PushHooks::summonLimitsReset.Connect(&InterSummon::LimitsReset);
    PushHooks::auctionCountsReset.Connect(&InterExchange::CountsReset);
}
