#pragma once

#include "engine/render/CornerColors.h"
#include "engine/widgets/Widget.h"

/// Written "top bottom", or "topLeft topRight bottomLeft bottomRight".
bool FromText(std::string_view text, CornerColors& colors);
std::string ToText(const CornerColors& colors);

/// A widget that can be seen, and has a colour.
class Graphic : public Widget {
public:
    Color GetColor() const { return colors.color; }
    void SetColor(Color value) { ChangeLook(colors.color, value); }
    void SetAlpha(float alpha) { SetColor(colors.color.WithAlpha(alpha)); }
    /// Multiplies the colour.
    CornerColors Gradient() const { return colors.gradient; }
    void SetGradient(const CornerColors& value) { ChangeLook(colors.gradient, value); }

    /// Whether the pointer stops at it, however transparent it is. Pictures do by default, texts don't.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

protected:
    explicit Graphic(bool blocksPointer = true) : blocksPointer(blocksPointer) {}

    CornerColors Shade(Color tint) const { return colors.gradient * (colors.color * tint); }

private:
    struct Colors {
        Color color;
        CornerColors gradient;
    } colors;
    bool blocksPointer;

    REFLECT(Graphic, Widget, FIELDS(colors, blocksPointer), PROPERTY("color", GetColor, SetColor),
            PROPERTY("gradient", Gradient, SetGradient));
};
