/*
 * Checks that ComponentsBelow gives the same components, in the same order, as
 * GetComponentsInChildren with Inactive::Include. One small tree mixes an inactive branch, a
 * derived component type, an object with two matches and objects with none, and both queries run
 * over it.
 */
#include "engine/scene/ComponentsBelow.h"

#include "engine/Prelude.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

class Marker : public Component {};
class LoudMarker : public Marker {};
class Other : public Component {};

} // namespace

TEST(ComponentsBelow, FindsWhatTheQueryOfDescendantsFindsInTheSameOrder) {
    UseVirtualTime();
    const Ref<SceneObject> root = SceneObject::Create("root");
    root->AddComponent<Other>();
    root->AddComponent<LoudMarker>();
    const Ref<SceneObject> hidden = SceneObject::Create("hidden", root);
    hidden->SetActive(false);
    hidden->AddComponent<Marker>();
    const Ref<SceneObject> deep = SceneObject::Create("deep", hidden);
    deep->AddComponent<Other>();
    deep->AddComponent<LoudMarker>();
    deep->AddComponent<Marker>();
    SceneObject::Create("empty", root)->AddComponent<Other>();

    const std::vector<Ref<Marker>> expected = root->GetComponentsInChildren<Marker>(Inactive::Include);
    // The four are the LoudMarker on root, the Marker on hidden, and both on deep, so derived
    // types count and an inactive parent hides nothing.
    ASSERT_EQ(expected.size(), 4);
    EXPECT_EQ(ComponentsBelow<Marker>(*root), expected);
    EXPECT_EQ(ComponentsBelow<LoudMarker>(*root), root->GetComponentsInChildren<LoudMarker>(Inactive::Include));
    EXPECT_EQ(ComponentsBelow<Marker>(*deep).size(), 2);
    root->Destroy();
    StepFrames();
}
