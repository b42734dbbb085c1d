/*
 * Turns descriptions of panels into Dear ImGui calls and reports the boxes of windows and named
 * controls to the host, which routes input by the windows and finds controls by their text.
 * Windows, areas and banners start a frame through the host if none is open; the other controls
 * count on a window around them. Bodies run nested and share three variables: the count of the
 * open row and the depth of disabled bodies are put back after a body, while ids start again at 0
 * with each window or area.
 */
#include "engine/render/devgui/DevGui.h"

#include "engine/render/devgui/DevGuiHost.h"

#include <imgui.h>

namespace {

// Indents a box, rounds its border and pads the choices of a grid, so a change moves all three.
constexpr float kBoxPadding = 4;
/// Fixed, since a window takes its width from its controls.
constexpr float kFieldWidth = 180;
// The host keeps the first control of a name, so with two text fields in a frame this finds the
// one described first.
constexpr std::string_view kFieldName = "field";

/// How many controls the open row has; nothing outside a row.
std::optional<int> controlsInRow;
/// Tells apart controls of one window that have the same text.
int nextId = 0;
/// How many disabled bodies enclose the control being described.
int disabledDepth = 0;

// Has to run before the control is submitted. In a row the count goes 0, 1, 2: the first control
// starts the line and later ones are put beside it. Outside a row nothing is counted.
void Place() {
    if (controlsInRow && (*controlsInRow)++ > 0)
        ImGui::SameLine();
}

/// A failing body must not leave Dear ImGui halfway through a window.
void Contain(const DevGui::Body& body, std::optional<int> row = std::nullopt) {
    // A row starts its body at 0. Other containers pass nothing, so controls stack again in a box
    // that itself stands in a row.
    const std::optional<int> outer = std::exchange(controlsInRow, row);
    Guarded(body);
    // The container was counted once in the outer row, so the next control there goes beside it.
    controlsInRow = outer;
}

// The box is read after `describe`, because Dear ImGui only knows the rectangle of the item
// submitted last.
bool Control(std::string_view name, auto&& describe) {
    Place();
    // Ids follow the order of description, so a control that comes or goes shifts the ids of those
    // after it, and Dear ImGui then takes them for other controls.
    ImGui::PushID(nextId++);
    const bool used = describe();
    ImGui::PopID();
    const ImVec2 corner = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    DevGuiHost::InFrame().NoteControl(name, {corner.x, corner.y, size.x, size.y}, disabledDepth > 0);
    return used && disabledDepth == 0;
}

// Resizing may move the string's storage, so Dear ImGui has to be told the new address before it
// copies the edited text in.
int GrowString(ImGuiInputTextCallbackData* data) {
    std::string& text = *static_cast<std::string*>(data->UserData);
    text.resize(size_t(data->BufTextLen));
    data->Buf = text.data();
    return 0;
}

} // namespace

// The size in `rect` is only the least size and is not written back. An untitled window is known
// by the address of `rect`, so the caller must keep that object in one place between frames.
void DevGui::Window(const std::string& title, Rect& rect, const Body& body) {
    DevGuiHost& host = DevGuiHost::InFrame();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // Set in each frame, the position would undo the drag that Dear ImGui has just applied.
    ImGui::SetNextWindowPos({rect.x, rect.y}, ImGuiCond_Appearing);
    // The least height must not exceed the greatest: a rectangle 700 high on a screen 540 high
    // asks for at least 540.
    ImGui::SetNextWindowSizeConstraints({rect.width, std::min(rect.height, screen.y)}, screen);
    // Dear ImGui knows a window by its title; an untitled one goes by its rectangle.
    const std::string name = title.empty() ? Format("##{0}", reinterpret_cast<uintptr_t>(&rect)) : title;
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                     (title.empty() ? ImGuiWindowFlags_NoTitleBar : ImGuiWindowFlags_None));
    // Dear ImGui mixes the window's own id into those of its controls, so windows can share these
    // numbers.
    nextId = 0;
    Contain(body);
    rect.x = ImGui::GetWindowPos().x;
    rect.y = ImGui::GetWindowPos().y;
    host.NoteWindow({rect.x, rect.y, ImGui::GetWindowWidth(), ImGui::GetWindowHeight()});
    ImGui::End();
}

// Known by its corner: two areas with the same corner in a frame fill one window, and an area that
// moves counts as a new one.
void DevGui::Area(const Rect& rect, const Body& body) {
    DevGuiHost& host = DevGuiHost::InFrame();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSizeConstraints({rect.width, rect.height}, screen);
    ImGui::Begin(Format("##area{0},{1}", rect.x, rect.y).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
    nextId = 0;
    Contain(body);
    host.NoteWindow({rect.x, rect.y, ImGui::GetWindowWidth(), ImGui::GetWindowHeight()});
    ImGui::End();
}

void DevGui::Banner(const std::string& text, Vec2 position, float size, Color color) {
    // Comes first, since it makes the context that the draw list belongs to. The box is a square
    // at the start of the text: at size 40 it is 40 by 40, however long the text is. No window is
    // noted, so presses go through.
    DevGuiHost::InFrame().NoteControl(text, {position.x, position.y, size, size});
    ImGui::GetForegroundDrawList()->AddText(nullptr, size, {position.x, position.y}, color.Packed(), text.c_str());
}

// The group makes the whole row one item for whatever stands around it.
void DevGui::Row(const Body& body) {
    Place();
    ImGui::BeginGroup();
    Contain(body, 0);
    ImGui::EndGroup();
}

void DevGui::Box(const Body& body) {
    Place();
    ImGui::BeginGroup();
    ImGui::Spacing();
    ImGui::Indent(kBoxPadding);
    Contain(body);
    ImGui::Unindent(kBoxPadding);
    ImGui::Spacing();
    ImGui::EndGroup();
    // Only after the group has ended is its size known, so the border is drawn last.
    const ImVec2 end = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), {end.x + kBoxPadding, end.y},
                                        ImGui::GetColorU32(ImGuiCol_Border), kBoxPadding);
}

void DevGui::ScrollArea(float height, const Body& body) {
    Place();
    ImGui::BeginChild(ImGui::GetID(std::to_string(nextId++).c_str()), {0, height}, true);
    Contain(body);
    ImGui::EndChild();
}

// Leaves the row count alone, unlike a box, so the controls of the body join the row around it.
void DevGui::Colored(Color color, const Body& body) {
    ImGui::PushStyleColor(ImGuiCol_Text, color.Packed());
    Guarded(body);
    ImGui::PopStyleColor();
}

void DevGui::Disabled(bool disabled, const Body& body) {
    ImGui::BeginDisabled(disabled);
    // Adds 0 or 1, so an inner body with `disabled` false stays disabled within an outer one with
    // true.
    disabledDepth += disabled;
    Guarded(body);
    disabledDepth -= disabled;
    ImGui::EndDisabled();
}

void DevGui::Space(float height) {
    Place();
    ImGui::Dummy({0, std::max(height, 0.0f)});
}

void DevGui::Label(const std::string& text) {
    Control(text, [&] {
        if (controlsInRow)
            ImGui::AlignTextToFramePadding();
        // Unformatted, so a percent sign in the text is printed as it is.
        ImGui::TextUnformatted(text.c_str());
        return false;
    });
}

bool DevGui::Button(const std::string& text, float width) {
    return Control(text, [&] { return ImGui::Button(text.c_str(), {width, 0}); });
}

bool DevGui::Toggle(const std::string& text, bool& value) {
    return Control(text, [&] { return ImGui::Checkbox(text.c_str(), &value); });
}

bool DevGui::Slider(const std::string& text, float& value, float min, float max) {
    return Control(text, [&] {
        ImGui::SetNextItemWidth(kFieldWidth);
        return ImGui::SliderFloat(text.c_str(), &value, min, max, "%.2f");
    });
}

bool DevGui::Slider(const std::string& text, int& value, int min, int max) {
    return Control(text, [&] {
        ImGui::SetNextItemWidth(kFieldWidth);
        // The clamp also covers numbers typed into the slider.
        return ImGui::SliderInt(text.c_str(), &value, min, max, "%d", ImGuiSliderFlags_AlwaysClamp);
    });
}

bool DevGui::TextField(std::string& text, float width) {
    return Control(kFieldName, [&] {
        ImGui::SetNextItemWidth(width > 0 ? width : kFieldWidth);
        // The extra one is for the terminating zero, for which the string keeps room beyond its
        // capacity.
        return ImGui::InputText("", text.data(), text.capacity() + 1, ImGuiInputTextFlags_CallbackResize, GrowString,
                                &text);
    });
}

bool DevGui::TextArea(std::string& text, float height) {
    return Control(kFieldName, [&] {
        return ImGui::InputTextMultiline("", text.data(), text.capacity() + 1, {2 * kFieldWidth, height},
                                         ImGuiInputTextFlags_CallbackResize, GrowString, &text);
    });
}

void DevGui::ReadOnlyArea(const std::string& text, float height) {
    Place();
    ImGui::PushID(nextId++);
    // Dear ImGui wants a buffer that it could write to, though the flag keeps it from doing so.
    std::string shown = text;
    ImGui::InputTextMultiline("", shown.data(), shown.size() + 1, {2 * kFieldWidth, height},
                              ImGuiInputTextFlags_ReadOnly);
    ImGui::PopID();
}

bool DevGui::SelectionGrid(int& selected, std::span<const std::string> choices, int columns) {
    const int before = selected;
    float width = 0;
    for (const std::string& choice : choices)
        width = std::max(width, ImGui::CalcTextSize(choice.c_str()).x + 2 * kBoxPadding);

    const int count = int(choices.size());
    // With 0 columns the loop below would not advance.
    columns = std::max(1, columns);
    // Seven choices in three columns make rows that start at 0, 3 and 6, the last with one button.
    for (int first = 0; first < count; first += columns) {
        Row([&] {
            for (int i = first; i < std::min(count, first + columns); ++i) {
                ImGui::PushStyleColor(ImGuiCol_Button,
                                      ImGui::GetColorU32(i == before ? ImGuiCol_ButtonActive : ImGuiCol_Button));
                // The highlight above goes by `before`, so a press does not light up a second
                // button in the same frame. Pressing the current choice gives false in the end.
                selected = Button(choices[size_t(i)], width) ? i : selected;
                ImGui::PopStyleColor();
            }
        });
    }
    return selected != before;
}

// Asks for the existing host, so that a query neither starts Dear ImGui nor opens a frame.
std::optional<Rect> DevGui::Locate(std::string_view text) {
    const DevGuiHost* host = DevGuiHost::Existing();
    return host ? host->Locate(text) : std::nullopt;
}

bool DevGui::IsDisabled(std::string_view text) {
    const DevGuiHost* host = DevGuiHost::Existing();
    return host && host->IsDisabled(text);
}
