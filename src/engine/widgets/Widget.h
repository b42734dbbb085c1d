#pragma once

#include "engine/math/Color.h"
#include "engine/widgets/layout/UIRect.h"

class DrawList;

/// What an object does to its own look and that of everything below it.
struct PaintStyle {
    float opacity = 1;
    Color tint;
    bool grayscale = false;
    /// About the centre of the rectangle.
    float scale = 1;
};

/// A component that measures, paints or arranges in its object's rectangle, for as long as it is enabled.
/// Nothing here runs unless something changed, so a widget reports its changes. None of it may run game code.
class Widget : public Component {
public:
    UIRect& Box() const;

    /// The room that it needs inside the padding. `width` matters only to the height.
    virtual Extent Measure(int /*axis*/, float /*width*/) { return {}; }
    /// The last word on the size that the rectangle was given.
    virtual Vec2 Fit(Vec2 size) const { return size; }
    /// Whether the children may be any size along `axis` without the rectangle growing for them.
    virtual bool Scrolls(int /*axis*/) const { return false; }
    virtual bool ClipsChildren() const { return false; }

    virtual void Restyle(PaintStyle& /*style*/) const {}
    /// Behind and in front of the children. The list is set to the object's space; `tint` multiplies every colour.
    virtual void Paint(DrawList& /*list*/, const Rect& /*rect*/, Color /*tint*/) {}
    virtual void PaintOver(DrawList& /*list*/, const Rect& /*rect*/, Color /*tint*/) {}

protected:
    void OnAttached() override { Box(); }

    template <class T>
    void ChangeLayout(T& field, const std::type_identity_t<T>& value) {
        if (std::exchange(field, value) != value)
            Box().InvalidateLayout();
    }
    template <class T>
    void ChangeLook(T& field, const std::type_identity_t<T>& value) {
        if (std::exchange(field, value) != value)
            Box().InvalidatePaint();
    }

private:
    mutable Ref<UIRect> box;
};
