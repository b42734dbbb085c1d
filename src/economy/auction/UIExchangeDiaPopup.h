/*
 * Declares the popup that picks an amount of diamonds, sends the exchange and shows its effect.
 */
#pragma once

#include "ui/panels/IClose.h"

class Button;
class MinMaxCount;
class ParticleSystem;
class Text;

/// Turns diamonds into red diamonds, the auction's currency.
class UIExchangeDiaPopup : public Component, public IClose {
public:
    // Only activates the object; OnEnable does the refreshing.
    void OnOpen();
    /// Offers every diamond the player has.
    void UpdatePoint();
    void OnExchange();
    void OnClose() override;

    Ref<Text> textDia;
    Ref<Text> textRedDia;
    // Optional in the reflected fields, so it may be null and is checked before use.
    Ref<ParticleSystem> particle;
    Ref<MinMaxCount> minMaxCount;
    Ref<Button> button;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnCountChanged();
    void OnExchanged();

    REFLECT(UIExchangeDiaPopup, Component, FIELDS(textDia, textRedDia, minMaxCount, button), OPTIONAL_FIELDS(particle),
            OPERATIONS(OnExchange, OnClose));
};
