#include "flow/platform/AgeRating.h"

#include "engine/os/java/Java.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/panels/Backdrop.h"
#include "flow/platform/LocaleTag.h"

DEFINE_TYPE(AgeRating);

namespace {

using enum AgeRating::AUTHORITIES;

constexpr std::pair<AgeRating::AUTHORITIES, std::string_view> kCountries[] = {
    {ACB, "AU"},
    {ClassInd, "BR"},
    {ESRB, "AG AR BB BO BS BZ CA CL CO CR CU DM DO EC GD GL GT GY HN HT JM KN LC MX NI PA PE PY SR SV TT US UY VC VE"},
    {PEGI, "AD AE AL AT BA BE BG CH CY CZ DK EE ES FI FR GB GR HR HU IE IL IS IT LI LT LU LV MC MD ME MK MT NL NO PL "
           "PT RO RS SE SI SK SM TR VA XK"},
    {RUSSIA, "RU"},
    {USK, "DE"},
};

} // namespace

std::string AgeRating::GetCurrentAndroidLocaleCode() {
    try {
        const auto locale = JavaClass("java.util.Locale").Call<JavaObject>("getDefault");
        return locale.Call<std::string>("getLanguage") + "-" + locale.Call<std::string>("getCountry");
    } catch (const JavaException&) {
        return "unknown";
    }
}

AgeRating::AUTHORITIES AgeRating::GetAuthorityByContryCode(std::string_view code) {
    for (const auto& [authority, countries] : kCountries)
        if (std::ranges::count(Strings::Words(countries), code) > 0)
            return authority;
    return Generic;
}

void AgeRating::OnCreate() {
    const std::string code = GetCurrentAndroidLocaleCode();
    Log::Info("Android Locale Code : {0}", code);
    selectedAuthority = GetAuthorityByContryCode(LocaleTag::Country(code));
    imgRating->SetSpriteName(ratingIcons.at(ToInt(selectedAuthority)));
    FitAspectRation();
}

void AgeRating::FitAspectRation() {
    FitToPicture(imgRating);
}
