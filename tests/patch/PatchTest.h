/*
 * Gives patch tests a fixture with its own asset server, and a helper that runs one patcher to its
 * end. Publish puts a version on the server, RunPatcher steps a new patcher until it reports a
 * final state, and Install does both and expects success.
 */
#pragma once

#include "engine/json/Json.h"
#include "engine/os/files/Checksums.h"
#include "patch/install/PatchManager.h"
#include "support/Frames.h"
#include "support/LocalServer.h"

#include <gmock/gmock.h>

/// What a run of the patcher came to.
struct PatchOutcome {
    PatchManager::State state{};
    int32_t code = 0;

    // Relies on the order of the enum: Completed and the states after it end a run.
    bool IsOver() const { return state >= PatchManager::State::Completed; }
};

/// Runs a new patcher to its end, confirming the size. `observe` sees every report first.
inline PatchOutcome RunPatcher(const std::string& url, Callback<PatchManager&, PatchManager::State> observe = {}) {
    const auto patcher = SceneObject::Create("patcher")->AddComponent<PatchManager>();
    PatchOutcome outcome;
    const auto listener = [&](PatchManager::State state, int32_t code, const std::string&, float, float) {
        // Comes before the confirmation so that an observer can still change the plan.
        observe(*patcher, state);
        if (state == PatchManager::State::CheckDownSize)
            patcher->DownLoadSizeCheckOK();
        outcome.state = state;
        outcome.code = code;
    };
    patcher->Setup(url, listener, false);
    patcher->Starting();
    EXPECT_TRUE(StepUntil([&] { return outcome.IsOver(); }, 120));
    // The listener refers to locals of this function, so the patcher must be gone before they are.
    patcher->Object()->DestroyNow();
    return outcome;
}

/// The sandbox's asset server (sandbox/server/assets.py), and the test's own data folder.
class PatchTest : public testing::Test {
protected:
    using State = PatchManager::State;

    PatchTest() { UseVirtualTime(); }

    /// `options` are further members of a JSON object.
    void Publish(int version, std::string_view options = {}) {
        // Publish(2, R"("sql": "x")") sends {"version": 2, "sql": "x"}; doubled braces stand for
        // single ones.
        const std::string json = Format(R"({{"version": {0}{1}{2}}})", version, options.empty() ? "" : ", ", options);
        served = Json::Read<std::string>(server.Call("publish_assets", json));
    }
    void Install(int version, std::string_view options = {}) {
        Publish(version, options);
        // A failed assertion returns from Install alone, and the calling test goes on.
        ASSERT_EQ(RunPatcher(url).state, State::Completed);
    }

    static std::string Uuid(std::string_view bundle) { return Strings::ToLower(Md5Hex(bundle)); }
    std::string Local(std::string_view bundle) const { return layout.library + BundleNames::InLibrary(Uuid(bundle)); }
    std::string Remote(std::string_view bundle) const {
        return served + "/Library/Android/" + BundleNames::InLibrary(Uuid(bundle));
    }

    // Declared before the address, whose initialiser asks the running server for it.
    LocalServer server;
    std::string url = server.ControlUrl() + "assets/";
    std::string served;
    PatchLayout layout;
};
