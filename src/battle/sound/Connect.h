/*
 * Declares the function that connects the sound hooks to the audio manager.
 */
#pragma once

void ConnectSound();
