/*
 * Resolves script targets to live scene objects and writes out as text what the screen shows. A
 * target is a path: its words narrow the set of objects one after another, starting from the scene
 * roots, by object name or, when quoted, by the text an object carries itself. Searches and
 * descriptions both skip an inactive object with everything below it. Nothing is cached, so each
 * call reads the scene as it stands.
 */
#include "app/script/Targets.h"

#include "app/script/Script.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/UIInspector.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/panels/CloseOnBack.h"
#include "ui/panels/IClose.h"
#include "ui/panels/InterBase.h"

namespace Targets {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

// Cuts the name at "(Clone)", so that "Item(Clone)" is found as "Item"; a name without it stays
// whole, as `find` then gives `npos`.
std::string_view PlainName(const SceneObject& object) {
    const std::string_view name = object.Name();
    return name.substr(0, name.find("(Clone)"));
}

std::string OwnText(const SceneObject& object) {
    const Ref<Text> text = object.GetComponent<Text>();
    if (!text || !text->Enabled())
        return {};
    // Markup and line breaks go, so that a script can give the text as one plain line.
    return Strings::Replace(text->Rich() ? RichText::Strip(text->GetText()) : text->GetText(), "\n", " ");
}

void Collect(SceneObject& object, const auto& matches, Objects& found) {
    if (!object.ActiveInHierarchy())
        return;
    // Roots may lie inside one another when an earlier word matched both a parent and its child;
    // without the search through `found`, an object below both would count twice and shift the
    // indices.
    if (matches(object) && std::ranges::find(found, Ref(&object)) == found.end())
        found.emplace_back(&object);
    for (SceneObject* child : object.ChildrenView())
        Collect(*child, matches, found);
}

Objects Below(const Objects& roots, const auto& matches) {
    Objects found;
    for (const Ref<SceneObject>& root : roots)
        Collect(*root, matches, found);
    return found;
}

/// A whole text is preferred to a part of one, so that "OK" does not find "BOOK".
Objects Match(const Objects& roots, std::string_view word) {
    if (!word.starts_with('"'))
        return Below(roots,
                     [&](const SceneObject& object) { return PlainName(object) == word || object.Name() == word; });
    const std::string_view wanted = Unquoted(word);
    const Objects whole = Below(roots, [&](const SceneObject& object) { return OwnText(object) == wanted; });
    // Whole matches that are all hidden don't settle it: a shown object with the text as a part of
    // its own may still be found.
    if (std::ranges::any_of(whole, IsShown))
        return whole;
    return Below(roots, [&](const SceneObject& object) { return Strings::Contains(OwnText(object), wanted); });
}

/// A window inside a panel, which the back key closes first; not the frame that the kit puts around a panel's
/// content, which closes the panel itself and has no script of its own.
bool IsSubWindow(const SceneObject& object) {
    if (!object.GetComponent<IClose>() || object.GetComponent<InterBase>())
        return false;
    const auto scripted = [](Component* component) {
        return dynamic_cast<IClose*>(component) && !dynamic_cast<CloseOnBack*>(component);
    };
    // The kit's frame around a panel's content closes the panel; a dialog or sheet of the kit, wherever it lies, is
    // a window of its own.
    const Ref<CloseOnBack> kit = object.GetComponent<CloseOnBack>();
    return std::ranges::any_of(object.ComponentsView(), scripted) || !kit || !kit->panelFrame;
}

void Describe(SceneObject& object, const std::string& indent, std::string& out) {
    if (!object.ActiveInHierarchy())
        return;
    const std::string text = OwnText(object);
    const Ref<Control> control = object.GetComponent<Control>();
    std::string below;
    // The children come first, because an object with nothing to tell still gets a line if
    // something below it has one.
    for (SceneObject* child : object.ChildrenView())
        Describe(*child, indent + " ", below);
    const bool subWindow = IsSubWindow(object);
    if (!below.empty() || ((control || !text.empty()) && IsShown(&object)))
        out += Format("{0}{1}{2}{3}{4}\n{5}", indent, PlainName(object), text.empty() ? "" : " \"" + text + '"',
                      control && !control->IsUsable() ? " (disabled)" : "", subWindow ? " (window)" : "", below);
}

} // namespace

Objects Find(std::string_view target) {
    Objects found = Scene::AllRoots();
    for (const std::string_view word : SplitOutsideQuotes(target, '/')) {
        const size_t bracket = word.ends_with(']') ? word.rfind('[') : std::string_view::npos;
        Objects matches = Match(found, word);
        // The index is tried only when the word as it stands finds nothing, so an object really
        // named "Item[1]" wins. Otherwise "Item[1]" is the second match for "Item", parents
        // counted before their children. An index out of range leaves no match.
        if (matches.empty() && bracket != std::string_view::npos) {
            const Objects all = Match(found, word.substr(0, bracket));
            const auto index = Strings::Parse<size_t>(word.substr(bracket + 1, word.size() - bracket - 2));
            if (index && *index < all.size())
                matches = {all[*index]};
        }
        // The next word searches these objects as well as all below them: "Title/Label" may skip
        // levels, and a quoted word may match the text of the named object itself.
        found = std::move(matches);
    }
    return found;
}

bool IsShown(const Ref<SceneObject>& object) {
    // An object without a screen rectangle can't be judged by its place on the screen, so being
    // active is enough.
    return UIInspector::ScreenRect(object) ? UIInspector::IsVisible(object) : object->ActiveInHierarchy();
}

std::string ShownText(const Ref<SceneObject>& object) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : object->GetComponentsInChildren<Text>())
        if (std::string own = OwnText(*text->Object()); !own.empty() && IsShown(text->Object()))
            texts.push_back(std::move(own));
    return Strings::Join(texts, " | ");
}

std::string DescribeScreen() {
    std::string out;
    for (const Ref<SceneObject>& root : Scene::AllRoots())
        Describe(*root, "", out);
    return out;
}

} // namespace Targets
