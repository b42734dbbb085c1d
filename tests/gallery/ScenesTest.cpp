// The pictures that need no player.

#include "engine/BuildPaths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/controls/ToggleGroup.h"
#include "gallery/Gallery.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

TEST(GalleryScenes, Kit) {
    UseVirtualTime();
    Resources::AddRoot(ZELQOR_SOURCE_DIR "/tests/scenarios/resources");
    SceneLoader::Load("Kit");
    // Waits for a canvas, as the next line takes the first one shown.
    ASSERT_TRUE(StepUntil([] { return !Canvas::Shown().empty(); }, 1));
    const Ref<SceneObject> canvas = Canvas::Shown().front()->Object();

    for (const Ref<Toggle>& tab : canvas->GetComponentInChildren<ToggleGroup>()->Toggles()) {
        // Tabs that cannot be used are skipped; the others each give a picture named after their
        // object.
        if (tab->IsUsable()) {
            tab->SetIsOn(true);
            Gallery::Exhibit("Kit_" + tab->Object()->Name());
        }
    }
    for (const std::string popup : {"sheet", "notice"}) {
        // Nothing hides a popup again, so the sheet is still active when the notice is pictured,
        // over the tab chosen last.
        canvas->Find(popup)->SetActive(true);
        Gallery::Exhibit("Kit_" + popup);
    }
}

TEST(GalleryScenes, Showcase) {
    // In seconds of virtual time, so the picture catches the same moment however fast the machine
    // is.
    constexpr double kUntilTheFightIsOn = 1.3;
    UseVirtualTime();
    SceneLoader::Load("Showcase");
    StepSeconds(kUntilTheFightIsOn);
    Gallery::Exhibit("Showcase");
}
