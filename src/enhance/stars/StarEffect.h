#pragma once

#include "engine/Prelude.h"

class Image;
class ParticleSystem;

namespace StarEffect {

/// Moves the effect onto the star that just changed, and plays it from the start. Without the star it does nothing.
void PlayOn(const Ref<ParticleSystem>& effect, const Ref<Image>& star);

} // namespace StarEffect
