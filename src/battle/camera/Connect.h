/*
 * Declares the call that connects option changes to the camera.
 */
#pragma once

void ConnectCamera();
