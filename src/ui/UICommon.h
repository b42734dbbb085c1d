#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"

/// Colours, rich text and small layouts that windows build in code.
namespace UICommon {

/// Blanks an image.
inline constexpr Color colorEmpty{1, 1, 1, 0};
/// For the icon of an item that the player lacks.
inline constexpr Color colorDark{0.16f, 0.16f, 0.16f, 1};

/// From 0xAARRGGBB.
Color ColorARGB(uint32_t colorValue);
Color ColorARGB(int32_t a, int32_t r, int32_t g, int32_t b);
/// "rrggbb".
std::string ColorCode(Color color);
std::string ColorString(std::string_view msg, Color color);

Color RankColor(int64_t rank);
Color ServerColor(int32_t server);
std::string ColorRank(int64_t rank);
std::string ColorRankWithBracket(int64_t rank);
std::string ColorServer(int32_t server);
std::string ColorNickname(std::string_view nickname);
/// An amount that the player has, in red when it is not enough and else in white.
std::string ColorHeld(std::string_view amount, bool enough);

std::string RemoveTags(std::string_view input);

/// Lines the active children up from left to right.
void RepositionWidth(const Ref<SceneObject>& org, float spacing, bool center);

/// Korean particles, whose form depends on how the word before them ends.
namespace Josa {

/// Settles patterns such as "(이)가". Leaves the text alone unless the player's language is Korean.
std::string Replace(std::string_view src);
bool HasFinalConsonant(char32_t inChar);
bool HasFinalConsonantExceptRieul(char32_t inChar);

} // namespace Josa

} // namespace UICommon
