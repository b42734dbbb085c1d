/*
 * Lets the player pick how many diamonds to turn into red diamonds, showing one amount for both.
 * Enabling the popup stops the effect and offers the whole balance; a successful exchange plays
 * the effect and offers the balance afresh.
 */
#include "economy/auction/UIExchangeDiaPopup.h"

#include "core/GameUtils.h"
#include "economy/auction/InterExchange.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "inventory/MinMaxCount.h"
#include "protocol/state/player/UserData.h"

DEFINE_TYPE(UIExchangeDiaPopup);

namespace {

constexpr int32_t kDiamonds = 4;

void StopParticle(const Ref<ParticleSystem>& particle) {
    if (!particle)
        return;
    particle->StopAndClear();
    particle->Object()->SetActive(false);
}

} // namespace

void UIExchangeDiaPopup::OnCreate() {
    StopParticle(particle);
    minMaxCount->onUpdate = Bind(this, &UIExchangeDiaPopup::OnCountChanged);
}

void UIExchangeDiaPopup::OnEnable() {
    StopParticle(particle);
    UpdatePoint();
}

void UIExchangeDiaPopup::OnOpen() {
    Object()->SetActive(true);
}

void UIExchangeDiaPopup::OnCountChanged() {
    const std::string amount = GameUtils::GetDigitNumber(minMaxCount->count());
    textDia->SetText(amount);
    textRedDia->SetText(amount);
    button->SetInteractable(minMaxCount->count() > 0);
}

void UIExchangeDiaPopup::UpdatePoint() {
    // A negative balance counts as 0, so max never falls below min.
    const int64_t diamonds = std::max<int64_t>(0, GameData::Inst()->UserData()->llPoint.At(kDiamonds));
    minMaxCount->min = 0;
    minMaxCount->max = diamonds;
    // Comes after the new range, so the count is set against the current balance.
    minMaxCount->Setcount(diamonds);
}

void UIExchangeDiaPopup::OnExchange() {
    // Stops a second press while the request is on its way.
    button->SetInteractable(false);
    InterExchange::Send_ExchangeDiaToRedDia(minMaxCount->count(), Bind(this, &UIExchangeDiaPopup::OnExchanged));
}

void UIExchangeDiaPopup::OnExchanged() {
    if (particle) {
        particle->Object()->SetActive(true);
        particle->Play();
    }
    UpdatePoint();
}

void UIExchangeDiaPopup::OnClose() {
    Object()->SetActive(false);
}
