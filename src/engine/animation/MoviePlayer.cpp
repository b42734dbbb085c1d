/*
 * Prepares a texture from a movie's first frame, then repaints that same texture as its clock runs
 * on. Play() without a picture spends the next update on preparation, so time starts to run one
 * update later.
 */
#include "engine/animation/MoviePlayer.h"

#include "engine/animation/Movie.h"
#include "engine/render/gl/Texture.h"

DEFINE_TYPE(MoviePlayer);

void MoviePlayer::SetMovie(Shared<const Movie> value) {
    Stop();
    movie = std::move(value);
    picture = nullptr;
}

void MoviePlayer::Play() {
    playing = static_cast<bool>(movie);
    preparing |= playing && !picture;
}

void MoviePlayer::Stop() {
    playing = preparing = false;
    time = 0;
}

void MoviePlayer::OnUpdate() {
    if (std::exchange(preparing, false)) {
        Show(0);
        prepared(this);
    } else if (playing) {
        const float length = movie->FrameCount() / movie->FramesPerSecond();
        time += Time::UnscaledDelta();
        if (time >= length && !loop)
            return Stop();
        time = Repeat(time, length);
        // At 10 frames per second, a time of 1.27 s shows frame 12. The remainder turns a product
        // that rounds up to the frame count into frame 0.
        Show(FloorToInt(time * movie->FramesPerSecond()) % movie->FrameCount());
    }
}

void MoviePlayer::Show(int frame) {
    if (!picture)
        picture = MakeShared<Texture>(movie->Frame(frame));
    else if (frame != shownFrame)
        picture->SetPixels(movie->Frame(frame));
    shownFrame = frame;
}
