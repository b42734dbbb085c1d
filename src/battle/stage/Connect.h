/*
 * Declares the function that connects the stage hooks to their handlers.
 */
#pragma once

void ConnectStage();
