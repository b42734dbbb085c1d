// The developers' measuring tools and the scene of their small debug panels.

#include "battle/hud/InterInGame.h"
#include "battle/hud/bars/UIWaveBar.h"
#include "battle/sound/AnimationSpeedController.h"
#include "devtools/panels/CameraProfileChanger.h"
#include "devtools/panels/VideoTest.h"
#include "devtools/record/BattleRecord.h"
#include "devtools/record/PingGraph.h"
#include "engine/input/Input.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "gallery/Gallery.h"
#include "gallery/OptionSamples.h"
#include "protocol/enums/AccountEnums.h"

namespace {

/// Some round trips of rerolls, the last one in flight.
void MeasureRerolls() {
    // Switched on before the first Send(), so that the whole series is measured under it.
    PingGraph::bLog = true;
    // The time stepped between Send() and Response() is the length of the trip, so these five
    // values are the five finished measurements.
    for (const double seconds : {0.18, 0.42, 0.25, 0.61, 0.3}) {
        PingGraph::Send();
        StepSeconds(seconds);
        PingGraph::Response();
    }
    // No Response() follows, which leaves this trip open at 0.2 seconds when the picture is taken.
    PingGraph::Send();
    StepSeconds(0.2);
}

} // namespace

GALLERY_VIEW(BattleRecord) {
    GameData::Inst()->UserData()->ePermission = Zelqor::Enum::PERMISSION_GAMEMASTER;
    GameData::Inst()->zoneType = Zelqor::Enum::ZONETYPE_FIELD;
    const Ref<InterInGame> hub = UGUIManager::Open<InterInGame>();
    hub->ZoneTypeSubUI();
    hub->uiWaveBar->UpdateInfo("1-4 (2/5)", 0.4f);
    // Comes before the times are fed in, because Get() below is used without a check and needs the
    // record to be up.
    BattleRecord::DisplayInfo(true);
    for (const float seconds : {31.5f, 28.25f, 40.0f})
        BattleRecord::Get()->UpdateBattleInfo(seconds);
}

GALLERY_VIEW(UIItemOption_PingGraph) {
    // Measured before the options open, so the graph has its trips from its first frame.
    MeasureRerolls();
    Gallery::OpenOptions();
}

GALLERY_VIEW(DevPanels) {
    SceneLoader::Load("DevPanels");
    // Gives the loaded scene two frames to come up before its objects are looked up by name.
    StepFrames(2);
    const Ref<SceneObject> camera = Scene::FindObject("Camera");
    const Ref<SceneObject> knight = Scene::FindObject("Knight");
    // No window of the game draws these two; a developer puts them where needed.
    Loop::AddSystem(Loop::Phase::Animation, [changer = camera->GetComponent<CameraProfileChanger>(),
                                             speeds = knight->GetComponent<AnimationSpeedController>()] {
        // Static, so that the same rectangle goes to the window at each frame rather than a new
        // one.
        static Rect rect{410, 10, 300, 200};
        // The system stays registered after this view returns, so both components are tested at
        // each frame and not just once.
        if (changer && speeds)
            DevGui::Window("Panels", rect, [&] {
                changer->OnGUIChangeProfile();
                speeds->OnGUISpeedController();
            });
    });
    Scene::FindObject("clipList")->GetComponent<VideoTest>()->Add(100);
    // Injected after the panels are in place; the frames that follow let them react to the key.
    Input::InjectKey(Key::F1);
    StepFrames(2);
}
