#pragma once

#include "engine/render/art/Figure.h"
#include "engine/render/art/SpriteArt.h"

#include <string_view>

/// The small notations in the attributes of an atlas file. Each throws std::invalid_argument for what it cannot read.
namespace ArtSyntax {

/// From `least` to `most` numbers.
std::vector<float> Numbers(std::string_view text, size_t least, size_t most);

/// A colour followed by any number of changes: "*0.5" darkens, "+0.5" whitens, "/0.5" fades.
Color ReadColor(std::string_view text);

/// A colour, or "linear(angle, stops)", "radial(x y radius, stops)" or "conic(angle, stops)", where the part before
/// the stops may be left out and a stop is a colour with or without a position.
Brush ReadBrush(std::string_view text);

/// "width brush".
Edging ReadEdging(std::string_view text);

/// "x y blur colour", several with commas between.
std::vector<Shadow> ReadShadows(std::string_view text);

/// "blur colour", several with commas between.
std::vector<Shadow> ReadGlows(std::string_view text);

/// The commands M, L, Q, C and Z with absolute coordinates, made into straight pieces. Bare points are one contour.
std::vector<Figure::Contour> ReadPath(std::string_view text);

} // namespace ArtSyntax
