#pragma once

#include "engine/Prelude.h"
#include "engine/render/sprites/Bitmap.h"

class Sprite;
struct XmlElement;

/// A short sequence of sprites shown like a video, from `resources/movies/` (see docs/art.md).
class Movie {
public:
    explicit Movie(const XmlElement& definition);

    /// Null if there is none; reporting that is left to the caller. A path's folders and extension don't count.
    static Shared<const Movie> Find(std::string_view path);

    int Width() const { return width; }
    int Height() const { return height; }
    int FrameCount() const { return static_cast<int>(frames.size()); }
    float FramesPerSecond() const { return framesPerSecond; }

    /// Painted on first use.
    const Bitmap& Frame(int index) const;

private:
    int width;
    int height;
    float framesPerSecond;
    std::vector<Shared<Sprite>> frames;
    mutable std::map<int, Bitmap> painted;
};
