#pragma once

#include "engine/Prelude.h"

class Movie;
class Texture;

/// Plays a movie into a texture, on unscaled time. Disabling it stops it.
class MoviePlayer : public Component {
public:
    /// Stops, and drops the texture until the next Prepare().
    void SetMovie(Shared<const Movie> value);
    /// Raises `prepared` in a later frame, unless there is no movie or it is stopped first.
    void Prepare() { preparing = static_cast<bool>(movie); }
    /// Null until prepared.
    Shared<Texture> Picture() const { return picture; }

    void Play();
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return playing; }

    Event<Ref<MoviePlayer>> prepared;

private:
    void OnDisable() override { Stop(); }
    void OnUpdate() override;
    void Show(int frame);

    bool loop = true;
    Shared<const Movie> movie;
    Shared<Texture> picture;
    float time = 0;
    int shownFrame = 0;
    bool preparing = false;
    bool playing = false;

    REFLECT(MoviePlayer, Component, FIELDS(loop));
};
