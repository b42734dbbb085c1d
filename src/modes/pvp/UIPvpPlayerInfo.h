#pragma once

#include "engine/Prelude.h"

class EntityPlayer;
class Image;
class Slider;
class Text;

/// A fighter's card on the arena's overlay, or a party member's on the raid's: picture, name, server and a bar that
/// follows the fighter's health or shows the member's share of the party's damage.
class UIPvpPlayerInfo : public Component {
public:
    /// The picture of the profile (hidden without one), the name, and the server when it is not 0.
    void SetProfile(int32_t profileID, std::string_view name, int32_t server);
    /// Binds the fighter; with `hp` the bar follows its health from full.
    void SetPlayer(const Ref<EntityPlayer>& entity, bool hp);
    /// The bar as the share of the total, at least a sliver while there is a total.
    void SetSlider(int64_t damage, float totalDamage);
    const Ref<EntityPlayer>& GetPlayer() const { return player; }

    /// The raid member shown; set by the raid's overlay.
    uint32_t playerID = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Image> imgProfile;
    Ref<Text> txtName;
    Ref<Slider> uiSlider;
    /// Optional: shown to game masters and developers only.
    Ref<Text> txtDamage;
    /// Shown through its parent.
    Ref<Text> txtServer;

    Ref<EntityPlayer> player;
    bool sliderHP = false;
    /// Whether the damage shows, once the card is created; the bar is set at every report, and this spares it a look.
    std::optional<bool> damageShown;

    REFLECT(UIPvpPlayerInfo, Component, FIELDS(imgProfile, txtName, uiSlider, txtServer), OPTIONAL_FIELDS(txtDamage));
};
