#pragma once

#include "engine/Prelude.h"
#include "engine/render/sprites/Bitmap.h"

/// How much of what is drawn of an object, and of everything below it, shows in a picture that was just taken: the
/// rest is hidden by whatever is drawn in front of it, such as a figure, a floating number or a window. Nothing when
/// none of it is drawn on the screen at all. Draws the scene three times more, as it stands.
std::optional<double> ShownShare(const Ref<SceneObject>& object, const Bitmap& picture);
