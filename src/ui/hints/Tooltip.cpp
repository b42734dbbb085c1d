/*
 * Times a press and, once it has lasted longer than kHoldSeconds, runs actionExtend or asks an
 * object for a text. The question goes out by SendMessage, and the answer is read back from the
 * same Value. The end of the press, by release or by disabling, closes the tooltip.
 */
#include "ui/hints/Tooltip.h"

#include "ui/hints/InterTooltip.h"

DEFINE_TYPE(Tooltip);

namespace {

constexpr float kHoldSeconds = 0.2f;

} // namespace

void Tooltip::ShowTooltip(const Ref<SceneObject>& message, const Ref<SceneObject>& source, std::string_view tipTag) {
    if (!message)
        return InterTooltip::ShowText({}, "");
    const Value request = Value::Of(TextArgs{.tipTag = std::string(tipTag)});
    message->SendMessage("Tooltip", request);
    // An empty answer opens nothing, but does not close a tooltip that is already open.
    if (const std::string& text = request.As<TextArgs>()->text; !text.empty())
        InterTooltip::ShowText(source, text);
}

void Tooltip::OnPointerDown(const PointerEvent& eventData) {
    bPress = true;
    bShow = false;
    time = 0;
    pressPosition = eventData.position;
}

void Tooltip::OnPointerUp(const PointerEvent&) {
    Release();
}

void Tooltip::OnUpdate() {
    // bShow limits this to once a press. It stays set after the release, for WasShown, until the
    // next press.
    if (!bPress || bShow)
        return;
    time += Time::UnscaledDelta();
    if (time <= kHoldSeconds)
        return;
    bShow = true;
    if (actionExtend)
        actionExtend();
    else
        ShowTooltip(message ? message : Object(), Object(), tipTag);
}

// A hidden object hears of no release.
void Tooltip::OnDisable() {
    if (bPress)
        Release();
}

void Tooltip::Release() {
    bPress = false;
    // Without a message this closes the open tooltip, even after a press too short to have shown
    // one.
    ShowTooltip({}, {}, "");
}
