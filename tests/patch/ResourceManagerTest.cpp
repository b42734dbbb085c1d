/*
 * Runs the resource manager against numbered data installs and a test server, loading assets,
 * aging them by stepping time and reading back their contents. Manager() builds the singleton the
 * first time it is needed, so bundle mode and install have to be in place before that call.
 * EndManager() drops the instance, and the next Manager() call then sets up a new one against
 * whatever is installed by then. Synchronous loads go through TextOf, and AwaitLoad turns an
 * asynchronous one into a plain return value.
 */
#include "patch/cache/ResourceManager.h"

#include "engine/os/files/Files.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "patch/PatchTest.h"
#include "patch/install/ResourceChecker.h"
#include "patch/manifest/AssetBundleOptions.h"
#include "support/ExpectLog.h"

namespace fs = std::filesystem;

namespace {

class ResourceManagerTest : public PatchTest {
protected:
    // Setup runs here on first use rather than in the fixture, because the tests choose the mode
    // and the installed version in their own bodies.
    ResourceManager& Manager() const {
        if (!ResourceManager::Get())
            ResourceManager::instance()->Setup(url);
        return *ResourceManager::Get();
    }
    static void EndManager() { ResourceManager::Get()->Object()->DestroyNow(); }

    // The word "none" keeps a failed load apart from an asset whose content is empty.
    std::string TextOf(std::string_view path) const {
        const Shared<TextAsset> text = Manager().Load<TextAsset>(path);
        return text ? text->Content() : "none";
    }

    // The optional separates "no answer yet" from "answered with null". A failed load therefore
    // ends the wait and returns null, while a missing answer fails the expectation.
    Shared<Asset> AwaitLoad(std::string_view path) const {
        std::optional<Shared<Asset>> answer;
        Manager().LoadAsync(path, [&](const Shared<Asset>& asset) { answer = asset; });
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    }
};

} // namespace

TEST_F(ResourceManagerTest, LoadsATemplateWithItsDependencyAndEvictsBothInTime) {
    Install(1);
    Shared<TemplateAsset> board = Manager().Load<TemplateAsset>("UI/Board.xml");
    const Ref<Toggle> pin = board->Root()->Instantiate()->GetComponentInChildren<Toggle>();
    // The component's field "mark" is read by name through reflection and holds a reference to the
    // object that carries the sign's text.
    const Ref<SceneObject> sign = *pin->Reflection().Find("mark").Get().As<Ref<SceneObject>>();
    EXPECT_EQ(sign->GetComponent<Text>()->GetText(), "Sign 2");
    // A second load in other letter case has to give the same object, so lookups ignore case and
    // share one asset.
    EXPECT_EQ(Manager().Load("ui/board.xml"), Shared<Asset>(board));
    // This handle lives to the end of the test, which is why one asset is still counted after the
    // eviction.
    const Shared<Asset> kept = Manager().Load("texts/news.txt");

    StepSeconds(400);
    EXPECT_EQ(Manager().AssetCount(), 3);
    // The template is released at 400 seconds. It is still counted 350 seconds later and gone 750
    // seconds after the release, so eviction falls between those two points.
    board = nullptr;
    StepSeconds(350);
    EXPECT_EQ(Manager().AssetCount(), 3);
    StepSeconds(400);
    EXPECT_EQ(Manager().AssetCount(), 1);
    EXPECT_TRUE(Manager().GetFileEntry("texts/news.txt"));
}

TEST_F(ResourceManagerTest, LoadsEveryKindAndSurvivesACycle) {
    Install(1);
    // Manager() has already run Setup once by the time this call is made, so the same instance is
    // set up a second time, now with a list.
    Manager().Setup(url, {"TALE.TXT"});
    EXPECT_EQ(TextOf("texts/Hero's Tale.txt"), "Once upon a time");
    EXPECT_EQ(Manager().LoadAll<TextAsset>("texts/news.txt").at(1)->Content(), "Postscript");
    EXPECT_EQ(Manager().LoadShader("Effects/Glow")->Content(), "glow");
    EXPECT_EQ(TextOf("texts/hen.txt"), "Hen");
    EXPECT_TRUE(Manager().Load<TemplateAsset>("scenes/Showcase.xml"));
    EXPECT_EQ(Manager().GetGroupInAssets(2)->size(), 1);
    Manager().LoadScene("Hall", true);
    StepFrames();
    EXPECT_TRUE(Scene::FindObject("Throne"));

    // Three passes run before the count is read, and one file is still held after them. The load
    // that follows shows that collecting leaves the manager able to load again.
    for (int level = 0; level < 3; ++level)
        Manager().GarbageCollection();
    EXPECT_EQ(Manager().fileCount(), 1);
    EXPECT_EQ(AwaitLoad("texts/egg.txt").As<TextAsset>()->Content(), "Egg");
}

TEST_F(ResourceManagerTest, AnswersEveryAsynchronousRequestEvenWhenADependencyFails) {
    Install(1);
    // Taking away the sign's file leaves the board's own file in place, so the board fails through
    // what it depends on.
    fs::remove(Local("sign"));
    const ExpectLog expected("Can't load asynchronously");
    int answers = 0;
    // Each null answer adds one, ten from the board and one from the scene. A successful answer
    // would add nothing, and the wait for 11 would not end.
    for (int i = 0; i < 10; ++i)
        Manager().LoadAsync("ui/board.xml", [&](const Shared<Asset>& asset) { answers += !asset; });
    Manager().LoadSceneAsync("Hall", [&](const auto& load) { answers += !load; }, true);
    EXPECT_TRUE(StepUntil([&] { return answers == 11; }));

    // With the file back, the same manager has to succeed, so an earlier failure must not be
    // remembered.
    fs::copy_file(Remote("sign"), Local("sign"));
    const ExpectLog thrown("from a listener");
    // The exception has to end up in the log and must not stop the scene from appearing or later
    // loads from being answered.
    Manager().LoadSceneAsync("Hall", [](const auto&) { throw std::runtime_error("from a listener"); }, true);
    EXPECT_TRUE(AwaitLoad("ui/board.xml"));
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(Scene::FindObject("Throne")); }));
}

TEST_F(ResourceManagerTest, StreamsBundlesOnFirstUseAndKeepsThemOverAPatch) {
    AssetBundleOptions::SetMode(aMode::Streaming);
    Install(1);
    // Installing in streaming mode fetches no pack, and the bundles are requested when a load
    // first needs them.
    EXPECT_EQ(server.Count("pack0.tar"), 0);
    EXPECT_EQ(TextOf("texts/news.txt"), "News 1");
    EXPECT_TRUE(AwaitLoad("ui/board.xml") && AwaitLoad("texts/tips.txt"));
    EndManager();

    Install(2);
    const ExpectLog stale("'texts/news.txt");
    ResourceChecker::Check(layout.library, layout.database);
    EXPECT_EQ(TextOf("texts/news.txt"), "News 2");
    EXPECT_TRUE(Manager().Load("ui/board.xml"));
    // A single request over both installs shows that the bundle fetched under version 1 is used
    // again under version 2.
    EXPECT_EQ(server.Count(Uuid("board")), 1);
    EndManager();

    // The extra manifest text carries an SQL statement that changes nothing but the version
    // number, so the news stays at version 2.
    Install(3, R"("sql": "UPDATE aVersion SET MiniVersion = 3")");
    EXPECT_EQ(TextOf("texts/news.txt"), "News 2");
}

TEST_F(ResourceManagerTest, KeepsNoDamagedDownloadAndRetriesWhenAsked) {
    AssetBundleOptions::SetMode(aMode::Streaming);
    Install(1);
    const std::string sound = *Files::Read(Remote("news"));
    // The replacement has the same length as the original word, so a comparison of file sizes
    // would not notice the damage.
    Files::WriteAtomically(Remote("news"), Strings::Replace(sound, "News", "Nows"));
    const ExpectLog expected("Load fail");
    EXPECT_EQ(TextOf("texts/news.txt"), "none");
    EXPECT_FALSE(fs::exists(Local("news")));

    Manager().onErrorOfAssertDownload +=
        [&](int64_t status, const auto&, const std::string& file, int64_t, const auto& retry) {
            // The transfer itself succeeds with 200. What is reported here is content that failed
            // its check.
            EXPECT_EQ(status, 200);
            EXPECT_EQ(file, "texts/news.txt");
            Files::WriteAtomically(Remote("news"), sound);
            retry(true);
        };
    EXPECT_EQ(AwaitLoad("texts/news.txt").As<TextAsset>()->Content(), "News 1");
    // One request comes from the load without a listener, one from the second load that fails, and
    // one from the retry after the repair.
    EXPECT_EQ(server.Count(Uuid("news")), 3);
}

TEST_F(ResourceManagerTest, CreatesNoDatabaseWhenNoneIsInstalled) {
    // The folder exists but the database file does not. SQLite creates a missing file on an
    // ordinary open, so the lookup has to answer false without opening one that way.
    fs::create_directories(layout.dbRoot);
    EXPECT_FALSE(Manager().Exists("texts/news.txt"));
    EXPECT_FALSE(fs::exists(layout.database));
}
