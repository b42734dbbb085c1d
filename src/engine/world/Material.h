#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"

struct XmlElement;

/// How a mesh is shaded, on top of the colours of its model. Each mesh has a copy of its own.
struct Material {
    Material() = default;
    explicit Material(const XmlElement& definition);

    /// A copy of a material of `resources/materials/`; null if there is none. A path's folders don't count.
    static Shared<Material> Load(std::string_view path);

    // The properties are "_Color", "_Emissive_Color", "_BurnCutoff" and "_RimLight". Any other name ignores writes and
    // reads as zero.

    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);

    std::string name;
    Color tint;
    /// Lights the mesh up, most of all along its outline.
    Color emissive = Color::Black();
    /// How much has burnt away, 0..1.
    float burn = 0;
    /// The strength of the light along the outline.
    float rim = 0;
    /// The share of the mesh that is drawn, 0..1, as a fine pattern of holes: what stands in front of something that
    /// must be seen. It is for the moment, so templates don't set it.
    float fade = 1;

    RECORD(Material, FIELDS(name, tint, emissive, burn, rim));
};
