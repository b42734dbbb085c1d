// The pictures of panels, and of the views that features add, over a meadow and with the sample player signed in.

#include "engine/resources/Resources.h"
#include "gallery/Gallery.h"
#include "support/SamplePlayer.h"
#include "ui/panels/PanelRegistry.h"

namespace {

using Exhibit = std::tuple<std::string, Gallery::Language>;

/// Each in each language, so that the cases can run side by side.
std::vector<Exhibit> Exhibits() {
    std::vector<Exhibit> exhibits;
    for (const std::string& name : Gallery::Exhibits())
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
    PanelGallery() : SamplePlayerTest("mid-game") { Gallery::SetUpStage(); }
};

} // namespace

TEST(GalleryPanels, EveryClassHasItsTemplate) {
    for (const RegisteredPanel& panel : RegisteredPanels())
        EXPECT_EQ(TypeInfo::Find(panel.type) != nullptr,
                  Resources::Locate(Format("{0}.xml", panel.fileName)).has_value())
            << panel.type;
}

TEST_P(PanelGallery, Shows) {
    const auto& [name, language] = GetParam();
    Gallery::Speak(language);
    Gallery::Show(name);
    Gallery::Exhibit(name);
}

INSTANTIATE_TEST_SUITE_P(Gallery, PanelGallery, testing::ValuesIn(Exhibits()),
                         [](const auto& exhibit) { return TestName(exhibit.param); });
