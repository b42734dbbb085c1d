#pragma once

#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "ui/popups/InterWait.h"

#include <stdexcept>

/// In the game beside a local server, with the sample tables and the bag open.
class OnlineInventoryTest : public OnlineTest {
protected:
    OnlineInventoryTest() {
        LoadSampleTables();
        EnterGame();
        UGUIManager::LoadManager();
        StepFrames(2);
        player = GameData::Inst()->UserData();
        window = UGUIManager::Open<InterInventory>();
        // The bag's load writes the records that the tests write over.
        if (!AwaitReplies())
            throw std::runtime_error("the bag's load went unanswered");
        InterWait::Show(false);
        StepFrames(2);
    }

    Shared<Zelqor::Struct::_USER_DATA> player;
    Ref<InterInventory> window;
};
