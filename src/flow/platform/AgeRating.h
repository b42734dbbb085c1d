#pragma once

#include "engine/Prelude.h"

class Image;

/// Shows the badge of the rating board that applies in the device's country.
class AgeRating : public Component {
public:
    NESTED_ENUM(AUTHORITIES, ACB, ClassInd, ESRB, PEGI, RUSSIA, USK, Generic, NUM);

    /// Such as "ko-KR" or "en-"; "unknown" if the device does not say.
    static std::string GetCurrentAndroidLocaleCode();
    /// Takes two upper-case letters.
    static AUTHORITIES GetAuthorityByContryCode(std::string_view code);

    void FitAspectRation();

private:
    void OnCreate() override;

    Ref<Image> imgRating;
    /// Sprite names, one for each authority.
    std::vector<std::string> ratingIcons;
    AUTHORITIES selectedAuthority = AUTHORITIES::Generic;

    REFLECT(AgeRating, Component, FIELDS(imgRating, ratingIcons, selectedAuthority));
};
