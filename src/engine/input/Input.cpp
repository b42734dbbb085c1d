/*
 * Collects input events and presents them frame by frame. Inject only queues; BeginFrame makes the
 * queue current, updates the held keys, lets interceptors remove events and then updates the
 * pointers. The queries read that one shared state, so their answers about keys and pointers
 * change only at BeginFrame, and an event injected during a frame shows up in the next.
 */
#include "engine/input/Input.h"

#include "engine/time/Loop.h"

namespace {

using Type = InputEvent::Type;

struct State {
    std::vector<InputEvent> pending;
    std::vector<InputEvent> current;
    // Last known position of each pointer that is down, by pointer number.
    std::map<int, Vec2> heldPointers;
    std::set<Key> heldKeys;
    Vec2 pointerPosition;
    std::optional<Rect> textEntryArea;
    uint64_t textEntries = 0;
    std::vector<std::function<bool(const InputEvent&)>> interceptors;
} state;

void TrackPointer(const InputEvent& event) {
    if (event.type != Type::PointerDown && event.type != Type::PointerMove && event.type != Type::PointerUp)
        return;
    // Pointer 0 is followed even while it is up, so hovering moves the position.
    if (event.pointer == 0)
        state.pointerPosition = event.position;
    // A move updates a held pointer but does not make one held; that takes a PointerDown.
    if (event.type == Type::PointerUp)
        state.heldPointers.erase(event.pointer);
    else if (event.type == Type::PointerDown || state.heldPointers.contains(event.pointer))
        state.heldPointers[event.pointer] = event.position;
}

void TrackKey(const InputEvent& event) {
    if (event.type == Type::KeyDown)
        state.heldKeys.insert(event.key);
    else if (event.type == Type::KeyUp)
        state.heldKeys.erase(event.key);
}

bool FirstPointerDid(Type type) {
    return std::ranges::any_of(state.current,
                               [type](const InputEvent& event) { return event.type == type && event.pointer == 0; });
}

} // namespace

void Input::Inject(InputEvent event) {
    state.pending.push_back(std::move(event));
}

// Both events land in the same frame, so WasKeyPressed sees the key there while IsKeyHeld is
// already false.
void Input::InjectKey(Key key, bool shift) {
    Inject({.type = Type::KeyDown, .key = key, .shift = shift});
    Inject({.type = Type::KeyUp, .key = key, .shift = shift});
}

void Input::BeginFrame() {
    // Clearing before the swap leaves `pending` empty for the events to come.
    state.current.clear();
    std::swap(state.current, state.pending);
    // A key released into a focused field is released all the same.
    for (const InputEvent& event : state.current)
        TrackKey(event);
    // An event is removed when an interceptor returns true, and later interceptors no longer see
    // it. std::cref avoids copying the function, so any state inside it persists.
    for (const auto& interceptor : state.interceptors)
        std::erase_if(state.current, std::cref(interceptor));
    // Comes after the interceptors, so a press they removed never becomes held.
    for (const InputEvent& event : state.current)
        TrackPointer(event);
}

// The span is good until the next BeginFrame, which refills the vector behind it.
std::span<const InputEvent> Input::Events() {
    return state.current;
}

// Looks at what the interceptors left, so a key can be held without counting as pressed.
bool Input::WasKeyPressed(Key key) {
    return std::ranges::any_of(
        state.current, [key](const InputEvent& event) { return event.type == Type::KeyDown && event.key == key; });
}

bool Input::IsKeyHeld(Key key) {
    return state.heldKeys.contains(key);
}

Vec2 Input::PointerPosition() {
    return state.pointerPosition;
}

// False after a press and release within one frame, though WasPointerPressed and
// WasPointerReleased are both true then.
bool Input::IsPointerHeld() {
    return state.heldPointers.contains(0);
}

bool Input::WasPointerPressed() {
    return FirstPointerDid(Type::PointerDown);
}

bool Input::WasPointerReleased() {
    return FirstPointerDid(Type::PointerUp);
}

Vec2 Input::WheelDelta() {
    Vec2 sum;
    for (const InputEvent& event : state.current)
        sum += event.wheel;
    return sum;
}

const std::map<int, Vec2>& Input::HeldPointers() {
    return state.heldPointers;
}

void Input::StartTextEntry(const Rect& area) {
    state.textEntryArea = area;
    // Counts every start, so a new entry can be told from the previous one even when the area is
    // the same.
    ++state.textEntries;
}

void Input::StopTextEntry() {
    state.textEntryArea.reset();
}

const std::optional<Rect>& Input::TextEntryArea() {
    return state.textEntryArea;
}

uint64_t Input::TextEntries() {
    return state.textEntries;
}

void Input::AddInterceptor(std::function<bool(const InputEvent&)> interceptor) {
    state.interceptors.push_back(std::move(interceptor));
}
