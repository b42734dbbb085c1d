#include "gallery/Gallery.h"

#include "core/GameUtils.h"
#include "engine/render/Display.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UIInspector.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/UserSetting.h"
#include "gallery/TextKeys.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace Gallery {
namespace {

constexpr int kHeight = 720;
constexpr int kWidths[] = {1280, 1560};
/// Longer than any opening animation, and shorter than a toast.
constexpr double kSettleSeconds = 0.8;
constexpr int kResizeFrames = 3;

std::string_view spoken = kLanguages[0].code;

void ExpectNoOverflow() {
    for (const Ref<Text>& text : UIInspector::OverflowingTexts())
        ADD_FAILURE() << '"' << text->GetText() << "\" overflows " << text->Object()->Path();
}

/// A panel that closes again for want of its arguments would pass every other check.
void ExpectSomethingShown() {
    const auto showsGraphic = [](const Canvas* canvas) {
        return std::ranges::any_of(canvas->GetComponentsInChildren<Graphic>(), [](const Ref<Graphic>& graphic) {
            return UIInspector::IsVisible(graphic->Object());
        });
    };
    EXPECT_TRUE(Canvas::Shown().empty() || std::ranges::any_of(Canvas::Shown(), showsGraphic))
        << "Nothing shows. Say how to open it with GALLERY_OPENS.";
}

/// Catches the keys that code puts together, or takes from a table.
void ExpectNoRawKeys() {
    for (const Canvas* canvas : Canvas::Shown())
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>())
            if (text->GetText().starts_with('@') || TextKeys::ShowsKey(text->GetText()))
                ADD_FAILURE() << text->Object()->Path() << " shows a key: " << text->GetText();
}

} // namespace

std::map<std::string, Opener>& Openers() {
    static std::map<std::string, Opener> openers;
    return openers;
}

void Speak(const Language& language) {
    UserSetting::ChangeLanguage(language.number);
    spoken = language.code;
}

void Choose(const Ref<SceneObject>& window, std::string_view toggleName) {
    GameUtils::FindChildByName(toggleName, window)->GetComponent<Toggle>()->SetIsOn(true);
}

void Exhibit(std::string_view name) {
    StepSeconds(kSettleSeconds);
    ExpectSomethingShown();
    ExpectNoRawKeys();
    for (const int width : kWidths) {
        const std::string file = Format("{0}/build/gallery/{1}-{2}-{3}.png", ZELQOR_SOURCE_DIR, name, spoken, width);
        SCOPED_TRACE(file);
        Display::Resize(width, kHeight);
        StepFrames(kResizeFrames);
        EXPECT_TRUE(Display::SaveScreenshot(file));
        ExpectNoOverflow();
    }
}

} // namespace Gallery
