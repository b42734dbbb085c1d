/*
 * Hooks the socket manager's connection check into the core's connection query.
 */
#include "core/CoreHooks.h"
#include "net/SocketMng.h"

void ConnectNet() {
    CoreHooks::isGameConnectionUp.Connect(&Network::SocketMng::IsConnectionUp);
}
