#pragma once

/// Lets every feature answer the hooks of the tiers below it. Call it once, before the first scene loads.
void ConnectFeatures();
