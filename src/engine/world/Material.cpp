/*
 * Loads materials by copying shared definitions, and reads and writes their properties by name.
 * Two lookups turn a name into a pointer to a member, or null for an unknown name, and the
 * accessors all go through them, so a name added there works in each.
 */
#include "engine/world/Material.h"

#include "engine/resources/Catalog.h"

namespace {

float Material::* FloatProperty(std::string_view name) {
    return name == "_BurnCutoff" ? &Material::burn : name == "_RimLight" ? &Material::rim : nullptr;
}

Color Material::* ColorProperty(std::string_view name) {
    return name == "_Emissive_Color" ? &Material::emissive : name == "_Color" ? &Material::tint : nullptr;
}

} // namespace

Material::Material(const XmlElement& definition) {
    definition.Read(*this);
}

Shared<Material> Material::Load(std::string_view path) {
    static Catalog<Material> materials("materials", "Material");
    // Only the last part counts: "props/Stone" looks up "Stone".
    const std::string_view name = Strings::Split(path, '/').back();
    const Shared<const Material> original = materials.Definition(name) ? materials.Get(name) : nullptr;
    // The catalog's material is shared, so the caller gets a copy that it can change without
    // altering other meshes.
    return original ? MakeShared<Material>(*original) : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    return FloatProperty(property) || ColorProperty(property);
}

float Material::GetFloat(std::string_view property) const {
    const auto field = FloatProperty(property);
    return field ? this->*field : 0;
}

void Material::SetFloat(std::string_view property, float value) {
    if (const auto field = FloatProperty(property))
        this->*field = value;
}

Color Material::GetColor(std::string_view property) const {
    const auto field = ColorProperty(property);
    return field ? this->*field : Color::Clear();
}

void Material::SetColor(std::string_view property, Color value) {
    if (const auto field = ColorProperty(property))
        this->*field = value;
}
