/*
 * Declares the call that subscribes the actors to state changes.
 */
#pragma once

void ConnectActors();
