/*
 * Finds a movie by name and lays it over a thumbnail once the player has prepared it. SetMovie
 * hides the layer and starts the preparation; OnVideoPrepared fits the ratio, reveals the layer
 * and plays. LoadAsync spreads the work over frames, LoadStream does it at once, and LoadThumbnail
 * shows only the still. All three raise the request number, which tells a waiting load that it is
 * out of date.
 */
#include "ui/animated/ImageVideo.h"

#include "core/CoroutineAgent.h"
#include "engine/animation/Movie.h"
#include "engine/animation/MoviePlayer.h"
#include "engine/render/gl/Texture.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/RawImage.h"
#include "engine/widgets/layout/AspectFitter.h"
#include "flow/state/GameData.h"
#include "ui/UICommon.h"

DEFINE_TYPE(ImageVideo);

namespace {

constexpr Color colorShow = Color::White();
constexpr Color colorHide = UICommon::colorEmpty;

} // namespace

void ImageVideo::LoadAsync(std::string fileName) {
    CoroutineAgent::StartCoroutine(Load(this, std::move(fileName)));
}

Task ImageVideo::Load(Ref<ImageVideo> self, std::string fileName) {
    self->SetMovie(nullptr);
    // Read after SetMovie, which raises it; an earlier reading would never match below.
    const uint32_t request = self->request;
    co_await NextFrame();
    const Shared<const Movie> movie = Movie::Find(fileName);
    if (!movie) {
        Log::Warning("VideoClip not found at Resources/{0}", fileName);
        co_return;
    }
    co_await NextFrame();
    // The image may be gone after the waits, so it is tested before its request is read.
    if (self && self->request == request)
        self->SetMovie(movie);
}

void ImageVideo::LoadStream(std::string_view fileName) {
    SetMovie(Movie::Find(fileName));
}

void ImageVideo::LoadThumbnail(std::string_view fileName) {
    // The still is what the slot shows now: a movie still loading for it would cover it.
    ++request;
    // For "clips/jump" the sprite is "jump_t".
    if (thumbnail)
        GameData::SetAtlasImage(thumbnail, "Shorts", Format("{0}_t", Strings::Split(fileName, '/').back()));
    HideMovie();
}

void ImageVideo::SetMovie(const Shared<const Movie>& movie) {
    ++request;
    HideMovie();
    const Callback<Ref<MoviePlayer>> prepared = Bind(this, &ImageVideo::OnVideoPrepared);
    // Removed before it is added, so that repeated loads do not pile up listeners.
    videoPlayer->prepared.RemoveListener(prepared);
    videoPlayer->prepared.AddListener(prepared);
    videoPlayer->SetMovie(movie);
    videoPlayer->Prepare();
}

void ImageVideo::OnVideoPrepared(Ref<MoviePlayer> player) {
    const Shared<Texture> picture = player->Picture();
    if (aspectRatioFitter)
        aspectRatioFitter->SetRatio(static_cast<float>(picture->Width()) / static_cast<float>(picture->Height()));
    rawImage->SetTexture(picture);
    rawImage->SetColor(colorShow);
    player->Play();
}

void ImageVideo::HideMovie() {
    // Only the colour changes; the player is not stopped here.
    if (rawImage)
        rawImage->SetColor(colorHide);
}
