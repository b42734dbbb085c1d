#pragma once

#include "engine/render/sprites/Sprite.h"

class ArtLibrary;

/// The sprites described by the files of `resources/atlases/<name>/` (see docs/art.md). Needs no display.
class SpriteAtlas {
public:
    /// The atlas of that name, read once; null if there is none. Of a path, only the last part counts.
    static Shared<SpriteAtlas> Find(std::string_view name);

    /// The sprite "Atlas/name", or plain "name" in the default atlas; otherwise as `GetSprite`.
    static Shared<Sprite> Resolve(std::string_view reference);
    static constexpr std::string_view kDefaultName = "UIAtlas";

    /// The names of all the atlases there are.
    static std::vector<std::string> Names();

    SpriteAtlas(std::string name, std::shared_ptr<const ArtLibrary> library);

    const std::string& Name() const { return name; }

    /// Null for an empty name. An unknown name gives a placeholder of that name, and one warning; a faulty
    /// description gives one too, and an error.
    Shared<Sprite> GetSprite(std::string_view spriteName);
    bool Contains(std::string_view spriteName) const;
    std::vector<std::string> SpriteNames() const;

private:
    static Shared<SpriteAtlas> Load(std::string_view name);

    std::string name;
    std::shared_ptr<const ArtLibrary> library;
    std::map<std::string, Shared<Sprite>, std::less<>> sprites;
};
