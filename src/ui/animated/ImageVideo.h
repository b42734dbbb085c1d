#pragma once

#include "engine/Prelude.h"

class AspectFitter;
class Image;
class Movie;
class MoviePlayer;
class RawImage;

/// Shows a short movie, over its still thumbnail.
class ImageVideo : public Component {
public:
    /// Starts playing a few frames later.
    void LoadAsync(std::string fileName);
    void LoadStream(std::string_view fileName);
    void LoadThumbnail(std::string_view fileName);

private:
    /// Runs on the shared host, and so may outlive the image.
    static Task Load(Ref<ImageVideo> self, std::string fileName);

    void OnDisable() override { HideMovie(); }
    void SetMovie(const Shared<const Movie>& movie);
    void OnVideoPrepared(Ref<MoviePlayer> player);
    void HideMovie();

    Ref<Image> thumbnail;
    Ref<RawImage> rawImage;
    Ref<AspectFitter> aspectRatioFitter;
    Ref<MoviePlayer> videoPlayer;
    /// Counts requests, so that a slow one does not replace a later one.
    uint32_t request = 0;

    REFLECT(ImageVideo, Component, FIELDS(rawImage, videoPlayer), OPTIONAL_FIELDS(thumbnail, aspectRatioFitter));
};
