#include "flow/panels/InterOpening.h"

#include "engine/widgets/controls/Button.h"
#include "ui/animated/ImageFade.h"

DEFINE_TYPE(UIOpeningScene);
DEFINE_TYPE(InterOpening);

namespace {

constexpr float kFadeSeconds = 0.5f;

} // namespace

void UIOpeningScene::OnUpdate() {
    time -= Time::Delta();
    if (time < 0)
        Next();
}

void UIOpeningScene::Next() {
    if (!next) {
        onDone();
        return;
    }
    Object()->SetActive(false);
    next->Object()->SetActive(true);
}

void InterOpening::OnCreate() {
    btnSkip->Object()->SetActive(false);
    for (size_t i = 0; i < uiOpeningScenes.size(); ++i) {
        uiOpeningScenes[i]->Object()->SetActive(false);
        if (i > 0)
            uiOpeningScenes[i - 1]->next = uiOpeningScenes[i];
    }
    uiOpeningScenes.back()->onDone = Bind(this, &InterOpening::Done);
}

void InterOpening::OnOpen() {
    InterBase::OnOpen();
    imgFade->Fade(ImageFade::FADE::OUT, kFadeSeconds, Bind(this, &InterOpening::Begin));
}

void InterOpening::Begin() {
    uiOpeningScenes.front()->Object()->SetActive(true);
    btnSkip->Object()->SetActive(true);
    imgFade->Fade(ImageFade::FADE::IN, kFadeSeconds, {});
}

void InterOpening::Done() {
    // The last scene goes on asking in every frame once its time is up.
    if (finished)
        return;
    imgFade->Fade(ImageFade::FADE::OUT, kFadeSeconds, [self = Ref(this)] {
        self->finished = true;
        self->onDone();
    });
}
