#pragma once

#include "engine/Prelude.h"
#include "engine/resources/Xml.h"

struct SpriteArt;

/// The descriptions in the files of one atlas. A sprite is worked out only when it is asked for, so that a thousand
/// icons cost nothing at start.
class ArtLibrary {
public:
    /// Descriptions may also build on the sprites and the palette of `common`.
    explicit ArtLibrary(std::shared_ptr<const ArtLibrary> common = nullptr) : common(std::move(common)) {}

    /// Throws ResourceError for a stray element or a name that is taken.
    void Add(XmlElement file);

    /// Null if there is none of that name.
    const XmlElement* FindSprite(std::string_view name) const;
    /// These two look in the common library as well.
    const XmlElement* FindBase(std::string_view name) const;
    const std::string* FindPaletteValue(std::string_view name) const;
    /// Without those that only serve as bases.
    std::vector<std::string> SpriteNames() const;

    /// Throws ResourceError for a faulty description.
    SpriteArt Build(const XmlElement& sprite) const;

private:
    std::shared_ptr<const ArtLibrary> common;
    std::map<std::string, XmlElement, std::less<>> sprites;
    std::map<std::string, std::string, std::less<>> palette;
};
