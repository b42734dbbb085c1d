#pragma once

#include "battle/hud/InterInGame.h"
#include "engine/widgets/graphics/Text.h"
#include "protocol/enums/AccountEnums.h"
#include "support/Frames.h"
#include "support/Gains.h"
#include "support/SamplePlayer.h"

/// The UI root and a new player, with no battle.
class HudTest : public SamplePlayerTest {
protected:
    HudTest() {
        UGUIManager::LoadManager();
        MessageBox::Inst();
    }

    void OpenHub() {
        hub = UGUIManager::Open<InterInGame>();
        StepFrames();
    }

    /// By the names of descendants at any depth, such as "buffGold/textTime".
    static Ref<SceneObject> Part(std::string_view path) {
        Ref<SceneObject> found = UGUIManager::Inst()->Object();
        for (const std::string_view name : Strings::Split(path, '/'))
            found = found->FindDescendant(name);
        return found;
    }
    static bool Shown(std::string_view path) { return Part(path)->ActiveSelf(); }
    static std::string TextOf(std::string_view path) { return Part(path)->GetComponentInChildren<Text>()->GetText(); }

    Ref<InterInGame> hub;
};
