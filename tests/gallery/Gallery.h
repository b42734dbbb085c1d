#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/UIInspector.h"

/// Pictures of the game's windows, checked for the faults that a player would notice first. See docs/kit.md.
namespace Gallery {

using Opener = void (*)();

/// The ways of opening that were registered, by the name of the panel or view.
std::map<std::string, Opener>& Openers();

/// The registered panels that have a template, and the views that features add.
std::set<std::string> Exhibits();

/// A language in which every panel is shown.
struct Language {
    /// Names the pictures and the tests.
    std::string_view code;
    /// In the device's numbering.
    int32_t number = 0;
};
inline constexpr Language kLanguages[] = {{"en", 10}, {"ko", 23}, {"ja", 22}};
inline constexpr int kHeight = 720;
inline constexpr int kWidths[] = {1280, 1560};

/// Over the battle, with the UI root and the message box loaded. The sample player must be signed in.
void SetUpStage();

/// Switches the texts to it as the settings do. The pictures taken after it carry its code.
void Speak(const Language& language);

/// Opens the panel or view of that name, the way that it registered or else plainly.
void Show(const std::string& name);

/// Switches on the toggle of that name in a window, to show one of its tabs.
void Choose(const Ref<SceneObject>& window, std::string_view toggleName);

/// Lets the opening animations end.
void Settle();

/// Resizes the screen to that width, and lays it out again.
void Resize(int width);

/// The rules of the checks below: a window is a group of its own, so that it may cover another, and a text that runs
/// across a picture it is not written on is outlined.
UIInspector::TextRules Rules();

/// The faults of the texts on the screen now.
std::vector<UIInspector::TextFault> TextFaults();

/// The pictures and controls on the screen now that lose a side to the screen, a mask or their frame.
std::vector<UIInspector::WidgetFault> WidgetFaults();

/// What the checks of each picture report of the screen now, both kinds, each described.
std::vector<std::string> Faults();

/// Lets things settle, then checks and saves the screen at each size, as `<name>-<language>-<width>.png`.
void Exhibit(std::string_view name);

} // namespace Gallery

/// One more picture: of whatever the body that follows puts on the screen, with the sample player signed in.
#define GALLERY_VIEW(Name) \
    static void ShowInGallery##Name(); \
    static const bool kInGallery##Name = Gallery::Openers().emplace(#Name, ShowInGallery##Name).second; \
    static void ShowInGallery##Name()

/// How to open a panel for which the plain OnOpen() won't do.
#define GALLERY_OPENS(Panel) \
    static_assert(sizeof(Panel) > 0); \
    GALLERY_VIEW(Panel)
