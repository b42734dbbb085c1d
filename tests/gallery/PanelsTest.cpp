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

using Exhibit = std::tuple<std::string, Gallery::Language>;

/// Each in each language, so that the cases can run side by side.
std::vector<Exhibit> Exhibits() {
    std::set<std::string> names;
    for (const RegisteredPanel& panel : RegisteredPanels())
        if (HasTemplate(panel))
            names.emplace(panel.type);
    for (const auto& [name, open] : Gallery::Openers())
        names.insert(name);
    std::vector<Exhibit> exhibits;
    for (const std::string& name : names)
        for (const Gallery::Language& language : Gallery::kLanguages)
            exhibits.emplace_back(name, language);
    return exhibits;
}

/// Such as "InterGrowth_ko".
std::string TestName(const Exhibit& exhibit) {
    return Format("{0}_{1}", std::get<0>(exhibit), std::get<1>(exhibit).code);
}

class PanelGallery : public SamplePlayerTest, public testing::WithParamInterface<Exhibit> {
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
    const auto& [name, language] = GetParam();
    Gallery::Speak(language);
    if (const auto opener = Gallery::Openers().find(name); opener != Gallery::Openers().end())
        opener->second();
    else
        ASSERT_TRUE(UGUIManager::Open(name));
    Gallery::Exhibit(name);
}

INSTANTIATE_TEST_SUITE_P(Gallery, PanelGallery, testing::ValuesIn(Exhibits()),
                         [](const auto& exhibit) { return TestName(exhibit.param); });
