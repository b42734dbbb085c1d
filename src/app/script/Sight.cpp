#include "app/script/Sight.h"

#include "engine/render/Display.h"

namespace {

bool IsBelow(const SceneObject& object, const SceneObject& top) {
    for (const SceneObject* above = &object; above; above = above->Parent().Get())
        if (above == &top)
            return true;
    return false;
}

Bitmap CaptureOnly(std::function<bool(const SceneObject&)> keep) {
    Display::SetFilter(std::move(keep));
    const auto everything = [] { Display::SetFilter({}); };
    try {
        Bitmap picture = Display::Capture();
        everything();
        return picture;
    } catch (...) {
        everything();
        throw;
    }
}

} // namespace

// Where the object alone differs from an empty scene is where it would show with nothing in front of it; of those
// pixels, the ones that differ from the scene without it are where it does show.
std::optional<double> ShownShare(const Ref<SceneObject>& object, const Bitmap& picture) {
    const SceneObject& figure = *object;
    const Bitmap without = CaptureOnly([&](const SceneObject& each) { return !IsBelow(each, figure); });
    const Bitmap alone = CaptureOnly([&](const SceneObject& each) { return IsBelow(each, figure); });
    const Bitmap empty = CaptureOnly([](const SceneObject&) { return false; });
    const size_t size = picture.pixels.size();
    if (without.pixels.size() != size || alone.pixels.size() != size || empty.pixels.size() != size)
        throw std::runtime_error("the screen changed its size while it was looked at");

    size_t whole = 0;
    size_t shown = 0;
    for (size_t i = 0; i < size; ++i) {
        if (alone.pixels[i] == empty.pixels[i])
            continue;
        ++whole;
        shown += picture.pixels[i] != without.pixels[i] ? 1 : 0;
    }
    if (whole == 0)
        return std::nullopt;
    return static_cast<double>(shown) / static_cast<double>(whole);
}
