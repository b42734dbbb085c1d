// The gallery's own checking, as each picture gets it, on planted screens.

#include "engine/resources/Resources.h"
#include "gallery/Gallery.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "support/ShownScreen.h"
#include "support/TempFolder.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

// Sets up the gallery's stage at its first width for a mid-game player and lets a test put its own
// small canvas on it.
class GalleryChecking : public SamplePlayerTest {
protected:
    GalleryChecking() : SamplePlayerTest("mid-game") {
        Gallery::SetUpStage();
        Gallery::Resize(Gallery::kWidths[0]);
        // Makes the temporary folder a resource root, so that canvases written there can be
        // loaded.
        Resources::AddRoot(folder.Path());
    }
    // Runs before the members are destroyed, so the canvas is taken down and a frame passes while
    // its folder still exists.
    ~GalleryChecking() override {
        planted.Clear();
        StepFrames();
    }

    /// Puts a canvas of that on the screen, in place of the one before.
    void Plant(const std::string& xml) {
        planted.Show(xml);
        // Faults are read from the laid-out screen, so the layout has to settle before a test asks
        // for them.
        Gallery::Settle();
    }

    // Declared before `planted`, which is built with it; members are destroyed in reverse order,
    // so the folder outlives the screen.
    TempFolder folder;
    ShownScreen planted{folder, "planted"};
};

TEST_F(GalleryChecking, ReportsATextOverAPictureAndAWidgetCutByItsFrame) {
    Plant(R"(<Image name="icon" sprite="disc" size="60"/>
             <Text name="label" size="300 30" align="center" wrap="false" text="Twelve in hand"/>)");
    EXPECT_THAT(Gallery::Faults(),
                Contains(AllOf(HasSubstr("overlaps planted"), HasSubstr("/icon"), HasSubstr("/label"))));

    // Two pictures 80 high with no gap need 160 in a frame 100 high, so they cannot both fit.
    Plant(R"(<Image name="frame" sprite="panel" size="200 100"><Column gap="0"><Image name="a" size="60 80"/>
             <Image name="b" size="60 80"/></Column></Image>)");
    EXPECT_THAT(Gallery::Faults(), Contains(AllOf(HasSubstr("cut by planted"), HasSubstr("/frame"), HasSubstr("/b"))));

    // An outlined label reads across the picture.
    Plant(R"(<Image name="icon" sprite="disc" size="60"/>
             <Text name="label" size="300 30" align="center" wrap="false" outline="1.5" text="Twelve in hand"/>)");
    // Only faults that name the planted canvas are ruled out, since the stage may report others.
    // An empty list passes as well.
    EXPECT_THAT(Gallery::Faults(), Each(Not(HasSubstr("planted"))));
}

} // namespace
