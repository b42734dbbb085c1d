#pragma once

#include "engine/Prelude.h"

class Image;

/// Gives the image's aspect fitter, if it has one, the proportions of the picture.
void FitToPicture(const Ref<Image>& image);
