// What the gallery checks without showing anything.

#include "engine/resources/Resources.h"

#include "app/Features.h"
#include "engine/BuildPaths.h"
#include "engine/os/files/Files.h"
#include "engine/resources/Xml.h"
#include "gallery/TextKeys.h"
#include "tables/TableManager.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

/// The root elements of the XML files that are no templates.
constexpr std::string_view kOtherFormats[] = {"Theme",  "Atlas",  "Models",     "Materials",
                                              "Sounds", "Movies", "Animations", "BuidInfo"};

// Loads every template once per test, as the fixture is built anew for each, and lets the tests
// walk all their elements.
class GalleryResources : public testing::Test {
protected:
    GalleryResources() {
        ConnectFeatures();
        TableManager::instance().TempLoads();
        // The root is added before the listing, so that the scenarios' own templates are checked
        // too.
        Resources::AddRoot(ZELQOR_SOURCE_DIR "/tests/scenarios/resources");
        for (const std::string& file : Resources::List("", ".xml"))
            if (auto root = XmlElement::Load(file); std::ranges::count(kOtherFormats, root->name) == 0)
                templates.emplace(file.substr(0, file.rfind('.')), std::move(*root));
    }

    // Visits depth first, a parent before its children, starting with each template's root.
    void ForEachElement(const std::function<void(const XmlElement&)>& visit) const {
        const std::function<void(const XmlElement&)> walk = [&](const XmlElement& element) {
            visit(element);
            std::ranges::for_each(element.children, walk);
        };
        for (const auto& [path, root] : templates)
            walk(root);
    }

    // Keyed by path without the extension, the form LoadTemplate takes: "kit/Button.xml" would be
    // "kit/Button".
    std::map<std::string, XmlElement> templates;
};

} // namespace

// A sprite that is missing logs a warning, which fails the test.
TEST_F(GalleryResources, EveryTemplateLoads) {
    std::set<std::string> included;
    std::set<std::string> pasted;
    ForEachElement([&](const XmlElement& element) {
        if (element.name == "Paste")
            pasted.insert(element.Get("src"));
        // Any element but Include may stand for a kit template of its name. Names without such a
        // template only add paths that match no key below.
        const std::string path = element.name == "Include" ? element.Get("src") : "kit/" + element.name;
        // An element that names its own file does not count as a use of it.
        if (*element.file != path + ".xml")
            included.insert(path);
    });

    // Without templates the loop would check nothing and the test would pass.
    ASSERT_FALSE(templates.empty());
    for (const auto& [path, root] : templates) {
        // One that is pasted, or has parameters, may need its user's script, and is built as a part of that user.
        if (!pasted.contains(path) && (root.name != "Template" || !included.contains(path)))
            EXPECT_TRUE(Resources::LoadTemplate(path)) << path;
    }
}

TEST_F(GalleryResources, EveryKeyOfATemplateHasAText) {
    ForEachElement([](const XmlElement& element) {
        // A value such as "@UI_a" is looked up as "UI_a". Those starting with "@@" or containing
        // "$" are passed over, as they are not plain keys.
        for (const auto& [name, value] : element.attributes)
            if (value.starts_with('@') && !value.starts_with("@@") && !Strings::Contains(value, "$"))
                EXPECT_TRUE(TextKeys::HasText(value.substr(1)))
                    << *element.file << ':' << element.line << ": " << value;
    });
}

TEST_F(GalleryResources, EveryKeyInTheCodeHasAText) {
    // Tests the scanner itself first: it must find whole keys, but neither beginnings that code
    // completes, nor formats, nor keys in comments.
    ASSERT_THAT(
        TextKeys::InCode(R"(Set("UI_a", GetLocalization("Other"), "UI_b_", "UI_c" + n, "UI_{0}", "x"); // "UI_d")"),
        testing::ElementsAre("UI_a", "Other"));

    // Gathered into one string, so that a single run names all missing keys with file and line.
    std::string missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZELQOR_SOURCE_DIR "/src")) {
        // Directories and unreadable files count as empty text and yield no keys.
        const std::string code = entry.is_regular_file() ? Files::Read(entry.path()).value_or("") : "";
        for (int number = 1; const std::string_view line : Strings::Split(code, '\n')) {
            for (const std::string& key : TextKeys::InCode(line))
                if (!TextKeys::HasText(key) && !TextKeys::IsStem(key))
                    missing += Format("\n{0}:{1}: {2}", entry.path().native(), number, key);
            ++number;
        }
    }
    EXPECT_TRUE(missing.empty()) << "These keys need a line in sandbox/texts/:" << missing;
}
