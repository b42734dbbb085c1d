/*
 * Reboots twice, first keeping and then removing the player's data, and checks what survives each
 * time.
 */
#include "engine/os/files/Prefs.h"
#include "flow/StateManager.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "support/Frames.h"

using Society::SocialManager;

TEST(RebootTest, KeepsTheSignInAndThePreferencesUnlessToldToRemoveData) {
    UseVirtualTime();
    for (const bool removeData : {false, true}) {
        Singletons::rebooting = false;
        SocialManager::instance()->Login(Society::AuthType::Device, {});
        const Ref<Society::Social> provider = SocialManager::instance()->MainSocial();
        // These references do not keep their objects alive: data must read as empty after either
        // reboot, and provider after the one that removes data.
        const Ref<GameData> data = GameData::Inst();
        Prefs::SetInt("Opening", 2);

        StateManager::Reboot("Showcase", removeData);
        // The reboot needs frames to finish.
        StepFrames(2);
        EXPECT_FALSE(data);
        EXPECT_EQ(static_cast<bool>(provider), !removeData);
        EXPECT_EQ(Prefs::HasKey("Opening"), !removeData);
        EXPECT_TRUE(Scene::Find("Showcase"));
    }
}
