#pragma once

class SceneObject;

/// Hears every move of an object to another parent, for those who keep what they found above an object.
namespace ParentWatch {

using Listener = void (*)(const SceneObject& moved);

void Listen(Listener listener);
/// Called by the object that moved, once it has its new parent.
void Tell(const SceneObject& moved);

} // namespace ParentWatch
