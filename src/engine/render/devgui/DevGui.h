#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

/// Immediate-mode panels for developers. A panel exists in each frame in which it is described, from `OnUpdate` or
/// `OnLateUpdate`; it lies above the game and takes the input that falls on it. Needs no display, and costs nothing
/// in a frame without a panel.
///
/// Lengths are those of a screen `kWidth` units wide, with the origin at the top left and y down.
namespace DevGui {

constexpr float kWidth = 960;

using Body = std::function<void()>;

/// A window that is dragged by any free spot and grows to hold its body. `rect` follows it. An empty title leaves
/// out the title bar.
void Window(const std::string& title, Rect& rect, const Body& body);
/// Controls at a fixed place, with no window around them. It grows to hold them.
void Area(const Rect& rect, const Body& body);
/// Large text outside any window.
void Banner(const std::string& text, Vec2 position, float size, Color color = {});

// The rest is for use inside a window. Controls stand one below the other, unless they are in a row.

void Row(const Body& body);
void Box(const Body& body);
void ScrollArea(float height, const Body& body);
void Colored(Color color, const Body& body);
/// Greys out the controls of the body while `disabled`: they are drawn, and never pressed or changed.
void Disabled(bool disabled, const Body& body);
/// Empty room below the control before.
void Space(float height);

void Label(const std::string& text);

// These give whether the control was pressed or changed. A width of 0 is the natural one.

bool Button(const std::string& text, float width = 0);
bool Toggle(const std::string& text, bool& value);
bool Slider(const std::string& text, float& value, float min, float max);
/// Whole values only.
bool Slider(const std::string& text, int& value, int min, int max);
bool TextField(std::string& text, float width = 0);
bool TextArea(std::string& text, float height);
/// Text in a box that can be selected and copied but not changed, of the width of a text area.
void ReadOnlyArea(const std::string& text, float height);
bool SelectionGrid(int& selected, std::span<const std::string> choices, int columns);

/// Where the button, toggle, slider or label with this text stood in the last frame, in screen pixels: for scripts
/// and tests to tap. Text fields go by the name "field".
std::optional<Rect> Locate(std::string_view text);
/// Whether that control was greyed out in the last frame.
bool IsDisabled(std::string_view text);

} // namespace DevGui
