#pragma once

/// Answers the hooks by which pushes and the UI root reach the hub.
void ConnectHud();
