// The pictures of panels, and of the views that features add, over a meadow and with the sample player signed in.

#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "gallery/Gallery.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/popups/MessageBox.h"

namespace {

bool HasTemplate(const RegisteredPanel& panel) {
    return Resources::Locate(Format("{0}.xml", panel.fileName)).has_value();
}

std::set<std::string> Exhibits() {
    std::set<std::string> names;
    for (const RegisteredPanel& panel : RegisteredPanels())
        if (HasTemplate(panel))
            names.emplace(panel.type);
    for (const auto& [name, open] : Gallery::Openers())
        names.insert(name);
    return names;
}

class PanelGallery : public SamplePlayerTest, public testing::WithParamInterface<std::string> {
protected:
    PanelGallery() : SamplePlayerTest("mid-game") {
        game->SetServerGroup(MakeShared<GameData::SERVERGROUP>(1, "Tester"));
        game->ServerGroupList.Add(game->ServerGroup());
        SceneLoader::Load("Showcase");
        StepFrames();
        UGUIManager::LoadManager();
        MessageBox::Inst()->LoadResource();
        StepFrames();
    }
};

} // namespace

TEST(GalleryPanels, EveryClassHasItsTemplate) {
    for (const RegisteredPanel& panel : RegisteredPanels())
        EXPECT_EQ(TypeInfo::Find(panel.type) != nullptr, HasTemplate(panel)) << panel.type;
}

TEST_P(PanelGallery, Shows) {
    const std::string& name = GetParam();
    if (const auto opener = Gallery::Openers().find(name); opener != Gallery::Openers().end())
        opener->second();
    else
        ASSERT_TRUE(UGUIManager::Open(name));
    Gallery::Exhibit(name);
}

INSTANTIATE_TEST_SUITE_P(Gallery, PanelGallery, testing::ValuesIn(Exhibits()),
                         [](const auto& exhibit) { return exhibit.param; });
