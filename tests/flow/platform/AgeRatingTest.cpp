/*
 * Sets the device's locale, instantiates the age rating template and reads which badge sprite its
 * image ended up with.
 */
#include "flow/platform/AgeRating.h"

#include "engine/os/Device.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/graphics/Image.h"
#include "support/ReplaceJavaClass.h"

#include <gmock/gmock.h>

using testing::EndsWith;

namespace {

std::string ShownBadge() {
    return Resources::RequireTemplate("Datas/UI/AgeRating")->Instantiate()->GetComponent<Image>()->SpriteName();
}

TEST(AgeRatingTest, ShowsTheBadgeOfTheDevicesCountry) {
    // The country decides, not the language: pt-BR gives classInd but pt-PT gives pegi, and de-DE
    // differs from de-AT. A locale without a country, such as en, ends at the generic badge.
    const std::pair<const char*, const char*> cases[] = {
        {"en-AU", "acb"}, {"pt-BR", "classInd"}, {"es-VE", "esrb"},    {"de-AT", "pegi"}, {"pt-PT", "pegi"},
        {"de-DE", "usk"}, {"ru-RU", "russia"},   {"ko-KR", "generic"}, {"en", "generic"},
    };
    for (const auto& [locale, badge] : cases) {
        Device::SetLocale(locale);
        EXPECT_THAT(ShownBadge(), EndsWith(badge)) << locale;
    }
    EXPECT_EQ(AgeRating::GetAuthorityByContryCode("us"), AgeRating::AUTHORITIES::Generic);
}

TEST(AgeRatingTest, FallsBackToTheGenericBadgeWhenJavaFails) {
    // The replacement defines no methods, so looking up the locale through it fails.
    ReplaceJavaClass("java.util.Locale", [](JavaPeer&) {});
    EXPECT_EQ(AgeRating::GetCurrentAndroidLocaleCode(), "unknown");
    EXPECT_THAT(ShownBadge(), EndsWith("generic"));
}

} // namespace
