/*
 * Reads a movie as a list of sprites and paints each frame when it is first asked for, keeping the
 * bitmap for later calls.
 */
#include "engine/animation/Movie.h"

#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/resources/Catalog.h"

Movie::Movie(const XmlElement& definition)
    : width(definition.Get<int>("width")), height(definition.Get<int>("height")),
      framesPerSecond(definition.Get<float>("rate")) {
    CheckAttributes(definition, "name width height rate frames");
    const std::string names = definition.Get("frames");
    for (const std::string_view name : Strings::Words(names))
        if (const Shared<Sprite> sprite = SpriteAtlas::Resolve(name))
            frames.push_back(sprite);
    if (frames.empty() || width <= 0 || height <= 0 || !(framesPerSecond > 0))
        definition.Fail("a movie needs frames, a size and a rate");
}

Shared<const Movie> Movie::Find(std::string_view path) {
    static Catalog<Movie> movies("movies", "Movie");
    // Only the stem counts: "a/intro.mp4" looks up "intro".
    const std::string name = std::filesystem::path(path).stem();
    return movies.Definition(name) ? movies.Get(name) : nullptr;
}

const Bitmap& Movie::Frame(int index) const {
    const auto [entry, isNew] = painted.try_emplace(index);
    if (isNew) {
        const Sprite& sprite = *frames.at(index);
        // Scaled by width first, so a sprite 320 wide in a movie 640 wide is painted at 2, then
        // brought to the movie's exact size.
        entry->second = sprite.Paint(width / sprite.Size().x).Resized(width, height);
    }
    return entry->second;
}
