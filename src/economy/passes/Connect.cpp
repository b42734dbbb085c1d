/*
 * Routes pass pushes to the pass window's static handlers.
 */
#include "economy/passes/InterPassShop.h"
#include "net/PushHooks.h"

void ConnectPasses() {
    PushHooks::passChanged.Connect(&InterPassShop::PassChanged);
    PushHooks::passesChanged.Connect(&InterPassShop::LateRefresh);
}
