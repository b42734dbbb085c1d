#pragma once

#include "engine/Prelude.h"

/// Finds what a script's words point at, such as `InterSkill/cell[2]/"Learn"`.
namespace Targets {

/// The active objects that match, in drawing order. Each name or quoted text is looked for at any depth below the
/// matches of the one before.
std::vector<Ref<SceneObject>> Find(std::string_view target);

/// Whether a player could see it. An object outside the UI counts as seen while it is active.
bool IsShown(const Ref<SceneObject>& object);

/// All the texts that show at or below the object, without their tags, separated by " | ".
std::string ShownText(const Ref<SceneObject>& object);

/// An indented list of the controls and texts on the screen, for whoever writes a script.
std::string DescribeScreen();

} // namespace Targets
