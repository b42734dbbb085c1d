#include "flow/panels/InterLoading.h"

#include "core/CoroutineAgent.h"
#include "engine/widgets/graphics/FadeGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/panels/Backdrop.h"
#include "flow/state/StateHooks.h"
#include "tables/TableHelper.h"

DEFINE_TYPE(InterLoading);

void InterLoading::FadeOut(Callback<> action) {
    const Ref<InterLoading> overlay = UGUIManager::Open<InterLoading>();
    if (overlay && overlay->fade == FadeState::None)
        CoroutineAgent::StartCoroutine(Cover(overlay, std::move(action)));
    else
        action();
}

void InterLoading::FadeIn(float seconds) {
    CoroutineAgent::StartCoroutine(Reveal(seconds));
}

Task InterLoading::Cover(Ref<InterLoading> overlay, Callback<> action) {
    overlay->elapsedTime = 0;
    overlay->fade = FadeState::Out;
    co_await Seconds{1 / overlay->speed};
    // A reveal that began meanwhile has the last word.
    if (overlay && overlay->fade == FadeState::Out) {
        overlay->SetAlpha(1);
        overlay->fade = FadeState::Fade;
    }
    action();
}

Task InterLoading::Reveal(float seconds) {
    co_await Seconds{seconds};
    const Ref<InterLoading> overlay = UGUIManager::Open<InterLoading>();
    if (!overlay)
        co_return;
    overlay->fade = FadeState::In;
    co_await Seconds{1 / overlay->speed};
    if (overlay) {
        overlay->Clear();
        overlay->OnClose();
    }
}

void InterLoading::OnOpen() {
    InterBase::OnOpen();
    bLoading = true;
    StateHooks::loadingShown(true);
}

void InterLoading::OnClose() {
    bLoading = false;
    InterBase::OnClose();
    StateHooks::loadingShown(false);
}

void InterLoading::OnCreate() {
    Clear();
    FitToPicture(image);
}

void InterLoading::Clear() {
    fade = FadeState::None;
    SetAlpha(0);
    ShowTip();
}

void InterLoading::UpdateLanguage() {
    ShowTip();
}

void InterLoading::ShowTip() {
    textMessage->SetText(TableHelper::GetLocalization("UI_Game_Tip_01"));
}

void InterLoading::SetAlpha(float value) {
    alpha = Clamp01(value);
    canvasGroup->SetAlpha(alpha);
}

void InterLoading::OnUpdate() {
    switch (fade) {
    case FadeState::In: SetAlpha(alpha - Time::Delta() * speed); break;
    case FadeState::Out: SetAlpha(alpha + Time::Delta() * speed); break;
    case FadeState::Fade: elapsedTime += Time::Delta(); break;
    case FadeState::None: break;
    }
}
