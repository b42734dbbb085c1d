#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/PointerHandlers.h"

/// Shows a text beside its object while the player holds a finger on it. The text comes from whichever component of
/// that object lists this among its OPERATIONS:
///
///     void Tooltip(Tooltip::TextArgs& args);
class Tooltip : public Component, public PressHandler {
public:
    struct TextArgs {
        /// What to describe.
        std::string tipTag;
        /// The answer; none shows no tooltip.
        std::string text;
    };

    /// Asks the components of `message` and shows the answer at `source`. Without a `message`, hides the tooltip.
    static void ShowTooltip(const Ref<SceneObject>& message, const Ref<SceneObject>& source, std::string_view tipTag);

    /// Whether the present press, or the last one, was held long enough to show the tooltip.
    bool WasShown() const { return bShow; }

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

    std::string tipTag;
    /// When set, it is called in place of asking for a text.
    Callback<> actionExtend;

protected:
    /// In screen pixels.
    Vec2 PressPosition() const { return pressPosition; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Release();

    /// Whom to ask, if not its own object.
    Ref<SceneObject> message;
    bool bPress = false;
    bool bShow = false;
    float time = 0;
    Vec2 pressPosition;

    REFLECT(Tooltip, Component, FIELDS(tipTag), OPTIONAL_FIELDS(message));
};
