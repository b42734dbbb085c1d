#include "gallery/Gallery.h"

#include "core/GameUtils.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/BuildPaths.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Theme.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "gallery/TextKeys.h"
#include "support/Frames.h"
#include "ui/panels/InterBase.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

#include <gtest/gtest.h>

namespace Gallery {
namespace {

/// Longer than any opening animation, and shorter than a toast.
constexpr double kSettleSeconds = 0.8;
constexpr int kResizeFrames = 3;

std::string_view spoken = kLanguages[0].code;

bool HasTemplate(const RegisteredPanel& panel) {
    return Resources::Locate(Format("{0}.xml", panel.fileName)).has_value();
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

std::set<std::string> Exhibits() {
    std::set<std::string> names;
    for (const RegisteredPanel& panel : RegisteredPanels())
        if (HasTemplate(panel))
            names.emplace(panel.type);
    for (const auto& [name, open] : Openers())
        names.insert(name);
    return names;
}

void SetUpStage() {
    // The sample player's wallet is linked, so that the shops show themselves rather than the offer of its log-in.
    WalletDeepLinkMng::EMAIL = "sample@wallet.invalid";
    const Ref<GameData> game = GameData::Inst();
    game->SetServerGroup(MakeShared<GameData::SERVERGROUP>(1, "Tester"));
    game->ServerGroupList.Add(game->ServerGroup());
    SceneLoader::Load("Showcase");
    StepFrames();
    UGUIManager::LoadManager();
    MessageBox::Inst()->LoadResource();
    StepFrames();
}

void Speak(const Language& language) {
    UserSetting::ChangeLanguage(language.number);
    spoken = language.code;
}

void Show(const std::string& name) {
    // A view opens its window and taps its way in as the player would: what it opens itself takes its taps at once,
    // while what comes up by itself in the frames it steps (an answer's window) is held as in the game.
    const EventSystem::AnsweringThePlayer asThePlayer;
    if (const auto opener = Openers().find(name); opener != Openers().end())
        opener->second();
    else if (!UGUIManager::Open(name))
        throw std::runtime_error(name + " does not open");
}

void Choose(const Ref<SceneObject>& window, std::string_view toggleName) {
    GameUtils::FindChildByName(toggleName, window)->GetComponent<Toggle>()->SetIsOn(true);
}

void Settle() {
    StepSeconds(kSettleSeconds);
}

void Resize(int width) {
    Display::Resize(width, kHeight);
    StepFrames(kResizeFrames);
}

UIInspector::TextRules Rules() {
    UIInspector::TextRules rules{.leastFontSize = Theme::Get<float>("fontLeast"), .outlineOverPictures = true};
    for (const Canvas* canvas : Canvas::Shown())
        for (const Ref<InterBase>& window : canvas->GetComponentsInChildren<InterBase>())
            rules.groups.push_back(window->Object());
    return rules;
}

std::vector<UIInspector::TextFault> TextFaults() {
    return UIInspector::TextFaults(Rules());
}

std::vector<UIInspector::WidgetFault> WidgetFaults() {
    return UIInspector::WidgetFaults(Rules());
}

std::vector<std::string> Faults() {
    std::vector<std::string> found;
    for (const UIInspector::TextFault& fault : TextFaults())
        found.push_back(fault.Describe());
    for (const UIInspector::WidgetFault& fault : WidgetFaults())
        found.push_back(fault.Describe());
    return found;
}

void Exhibit(std::string_view name) {
    // The pictures of a run share one context, as a game on a screen draws with one, rather than each having its own.
    if (!Display::IsOpen())
        Display::Open({.width = Display::PixelWidth(), .height = Display::PixelHeight(), .offScreen = true});
    Settle();
    ExpectSomethingShown();
    ExpectNoRawKeys();
    for (const int width : kWidths) {
        Resize(width);
        const std::string file = Format("{0}/build/gallery/{1}-{2}-{3}.png", ZELQOR_SOURCE_DIR, name, spoken, width);
        EXPECT_TRUE(Display::SaveScreenshot(file)) << file;
        for (const std::string& fault : Faults())
            ADD_FAILURE() << Format("{0} in {1} at {2}: {3}", name, spoken, width, fault);
    }
}

} // namespace Gallery
