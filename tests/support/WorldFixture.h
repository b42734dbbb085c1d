#pragma once

#include "engine/resources/Resources.h"
#include "support/Frames.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

MATCHER_P(IsNear, expected, "is near " + ToText(expected)) {
    *result_listener << "it is " << ToText(arg);
    return Distance(arg, expected) < 0.01f;
}

/// Virtual time, and resources that a test writes before it first uses any of their kind.
class WorldFixture : public testing::Test {
protected:
    WorldFixture() {
        UseVirtualTime();
        Resources::AddRoot(resources.Path());
        Loop::Step();
    }
    ~WorldFixture() override { Loop::Shutdown(); }

    /// `folder` is "models", "animations", "sounds" or the like.
    void Define(const std::string& folder, const std::string& elements) const {
        resources.Write(folder + "/test.xml", "<Test>" + elements + "</Test>");
    }

    Ref<SceneObject> Spawn(std::string_view xml) {
        const std::string name = Format("spawned{0}", ++spawnCount);
        resources.Write(name + ".xml", xml);
        return Resources::RequireTemplate(name)->Instantiate();
    }

    TempFolder resources;

private:
    int spawnCount = 0;
};
