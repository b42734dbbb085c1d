/*
 * Runs the patcher from start to end against a local asset server and checks what is left on disk:
 * the installed version, the bundles in the library, and the files fetched. Most tests publish a
 * version, let the patcher work through its states, and compare download counts to tell which
 * route it took. Others kill or destroy it midway, damage its files, or publish bad manifests and
 * archives. After a failure, a later run must still be able to complete.
 */
#include "core/assets/DownloadLimits.h"
#include "engine/os/files/Files.h"
#include "engine/os/files/Gzip.h"
#include "engine/os/files/Paths.h"
#include "patch/PatchTest.h"
#include "patch/install/ResourceChecker.h"
#include "patch/manifest/ManifestDatabase.h"
#include "support/Eventually.h"
#include "support/ExpectLog.h"
#include "support/ScriptedPeer.h"

#include <atomic>
#include <csignal>

namespace fs = std::filesystem;

namespace {

class PatchManagerTest : public PatchTest {
protected:
    int32_t InstalledVersion() const { return ManifestDatabase(layout.database).Version().Version; }

    /// The checker logs an error for a bad file, which fails the test.
    void ExpectSoundLibrary(int bundles) const {
        // The count shows that the check really went over the bundles; a library with nothing to
        // check would log no error either.
        int checked = 0;
        ResourceChecker::Check(layout.library, layout.database, [&](float, const aCache&, int32_t) { ++checked; });
        EXPECT_EQ(checked, bundles);
    }
};

} // namespace

TEST_F(PatchManagerTest, InstallsInFullAndThenHasNothingToDo) {
    Publish(1);
    std::vector<State> states;
    RunPatcher(url, [&](PatchManager& patcher, State state) {
        // A state is reported repeatedly as its progress changes, so repeats in a row are folded
        // into one.
        if (states.empty() || states.back() != state)
            states.push_back(state);
        if (state == State::CheckDownSize)
            EXPECT_DOUBLE_EQ(patcher.GetDownLoadFileSize(), 0.03);
    });
    EXPECT_THAT(states, testing::ElementsAre(State::Checkup, State::CheckDownSize, State::Download, State::Extract,
                                             State::Completed));
    EXPECT_TRUE(PatchManager::activeState());
    EXPECT_FALSE(fs::exists(layout.temp) || fs::exists(layout.resumeRecord));
    // The package table serves the installation alone and must be gone from the installed
    // database.
    EXPECT_THROW(ManifestDatabase(layout.database).ExecuteQuery("SELECT * FROM aPackage"), SqliteException);
    ExpectSoundLibrary(8);

    Install(1);
    // Still one request after the second run, so an up-to-date installation downloads no pack
    // again.
    EXPECT_EQ(server.Count("pack0.tar"), 1);
}

TEST_F(PatchManagerTest, PatchesOverTwoVersionsAndRemovesWhatIsGone) {
    Install(1);
    Install(3);
    // The first install fetches pack0.tar and the second fetches the two patches. A second full
    // install would fetch pack0.tar twice and no patch, which gives 2.
    EXPECT_EQ(server.Count("pack0.tar") + server.Count("patch2.tar") + server.Count("patch3.tar"), 3);
    EXPECT_FALSE(fs::exists(Local("tips")) || fs::exists(Local("sign")));
    EXPECT_EQ(InstalledVersion(), 3);
    ExpectSoundLibrary(7);
}

// On a phone the clock is real, and the loop keeps stepping while the worker extracts. Virtual time holds the loop
// until the worker is done, which orders the two threads, so only this run lets ThreadSanitizer see them meet.
TEST_F(PatchManagerTest, InstallsAndPatchesOnTheRealClockWhileTheLoopKeepsStepping) {
    // Replaces the virtual clock that the fixture's constructor sets.
    Time::SetClock(Clock::Real());
    Install(1);
    Install(3);
    EXPECT_EQ(InstalledVersion(), 3);
    ExpectSoundLibrary(7);
}

TEST_F(PatchManagerTest, PatchesBundleByBundleOnRequest) {
    Install(1);
    Publish(3);
    // The observer is called before RunPatcher confirms the size, so the new plan is in place when
    // the download starts. The flag keeps it to one replanning if the state is reported again.
    const auto replan = [&, done = false](PatchManager& patcher, State state) mutable {
        if (state == State::CheckDownSize && !std::exchange(done, true))
            patcher.DownloadAssetsFile(ManifestDatabase(layout.database).Version(),
                                       ManifestDatabase(layout.downloadedDatabase).Version());
    };
    EXPECT_EQ(RunPatcher(url, replan).state, State::Completed);
    // The archive stays untouched, and the changed bundle is fetched by itself instead.
    EXPECT_EQ(server.Count("patch2.tar"), 0);
    EXPECT_EQ(server.Count(Uuid("news")), 1);
    ExpectSoundLibrary(7);
}

TEST_F(PatchManagerTest, TakesTheFullRouteWhenTooOldOrUnreadable) {
    Install(1);
    // Raising MiniVersion to 2 puts the installed version 1 below the oldest that can be patched.
    Install(2, R"("sql": "UPDATE aVersion SET MiniVersion = 2")");
    Files::WriteAtomically(layout.database, "not a database, but long enough to be taken for one");
    const ExpectLog expected("unreadable");
    Install(3);
    // Three full installs, each starting with the first pack: the initial one, the one from a
    // version too old, and the one over an unreadable database.
    EXPECT_EQ(server.Count("pack0.tar"), 3);
    ExpectSoundLibrary(7);
}

// The dying process runs this test's body anew, and learns from the environment where the first one works.
TEST(PatchManagerDeathTest, ResumesAfterAKill) {
    // This style starts the test program afresh for the dying process instead of only forking it,
    // so no thread of the first process is missing there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    UseVirtualTime();
    std::optional<LocalServer> server;
    // The first process alone starts a server. The variables must be set before EXPECT_EXIT, since
    // the second process inherits them and so uses the same server and data folder.
    if (!std::getenv("PATCH_URL")) {
        server.emplace().Call("publish_assets", R"({"version": 1})");
        // The delay holds the third pack open, so the kill lands while its download is under way.
        server->Delay("pack2.tar", 20);
        setenv("PATCH_URL", (server->ControlUrl() + "assets").c_str(), 1);
        setenv("PATCH_DATA", Paths::DataDir().c_str(), 1);
    }
    Paths::SetDataDir(std::getenv("PATCH_DATA"));
    const PatchLayout layout;
    const auto dieInTheLastDownload = [&](PatchManager&, PatchManager::State) {
        // Index 2 means that two of the three packs are on record as done. SIGKILL cannot be
        // caught, so no destructor gets to tidy up.
        if (ResumeRecord(layout.resumeRecord).GetDownloadIndex(3, 1, 3).index == 2)
            std::raise(SIGKILL);
    };
    EXPECT_EXIT(RunPatcher(std::getenv("PATCH_URL"), dieInTheLastDownload), testing::KilledBySignal(SIGKILL), "");

    EXPECT_FALSE(fs::exists(layout.database));
    server->ClearIntercepts();
    EXPECT_EQ(RunPatcher(std::getenv("PATCH_URL")).state, PatchManager::State::Completed);
    // Counted over both processes: the resumed run must not fetch either finished pack again.
    EXPECT_EQ(server->Count("pack0.tar") + server->Count("pack1.tar"), 2);
    ResourceChecker::Check(layout.library, layout.database);
}

// As when the game quits during a download: the worker may be extracting an archive at that moment.
TEST_F(PatchManagerTest, ADestroyedPatcherStopsItsWorkerAndTheNextRunCompletes) {
    Publish(1);
    server.Delay("pack2.tar", 20);
    const auto patcher = SceneObject::Create("patcher")->AddComponent<PatchManager>();
    patcher->Setup(
        url,
        [&](State state, int32_t, const std::string&, float, float) {
            // RunPatcher is not used here because the patcher has to be destroyed midway, so the
            // size is confirmed by hand.
            if (state == State::CheckDownSize)
                patcher->DownLoadSizeCheckOK();
        },
        false);
    patcher->Starting();
    // Once the request for the third pack has reached the server, the delay keeps that download
    // pending while earlier packs may still be extracting.
    ASSERT_TRUE(StepUntil([&] { return server.Count("pack2.tar") == 1; }));
    patcher->Object()->DestroyNow();

    server.ClearIntercepts();
    EXPECT_EQ(RunPatcher(url).state, State::Completed);
    ExpectSoundLibrary(8);
}

TEST_F(PatchManagerTest, IgnoresTheJournalOfAKilledInstallation) {
    const std::string journal = layout.downloadedDatabase + "-journal";
    fs::create_directories(layout.temp);
    SqliteDatabase killed;
    killed.Open(layout.downloadedDatabase);
    // With synchronous off, SQLite marks the journal's header valid at once instead of at a sync,
    // so a copy taken inside the transaction is one it would roll back.
    killed.ExecuteScript("PRAGMA synchronous = OFF; CREATE TABLE old (Id INTEGER); BEGIN; DROP TABLE old");
    // Closing rolls back and deletes the journal, so it is read first and put back afterwards.
    // Left beside the newly downloaded database, it could write old pages into it.
    const std::string unfinished = Files::Read(journal).value();
    killed.Close();
    Files::WriteAtomically(journal, unfinished);

    Install(1);
    ExpectSoundLibrary(8);
}

TEST_F(PatchManagerTest, FailsWithoutHarmOnAHostileManifest) {
    Install(1);
    // These cover paths that leave the library, a name with a zero byte, an absolute file name, a
    // version that is no number, and missing rows or tables. The absolute name also raises
    // MiniVersion, because packages matter only on the full route.
    const char* const cases[] = {
        "UPDATE aSource SET UUID = '../../prefs' WHERE State = 4",
        "UPDATE aSource SET UUID = 'ab' || char(0) || 'c' WHERE Id = 1",
        "UPDATE aPackage SET FileName = '/tmp/escaped'; UPDATE aVersion SET MiniVersion = 9",
        "UPDATE aVersion SET Name = '..'",
        "UPDATE aVersion SET AppVersion = '1.x'",
        "DELETE FROM aVersion",
        "DROP TABLE aSource",
    };
    const ExpectLog expected("");
    for (const char* sql : cases) {
        Publish(2, Format(R"("sql": "{0}")", sql));
        const PatchOutcome outcome = RunPatcher(url);
        EXPECT_EQ(outcome.state, State::Failed) << sql;
        EXPECT_EQ(outcome.code, -2) << sql;
        EXPECT_TRUE(fs::exists(Local("tips"))) << sql;
    }
    EXPECT_EQ(InstalledVersion(), 1);
    // A well-formed app version is obeyed instead of refused, and ends the run in its own state.
    Publish(2, R"("sql": "UPDATE aVersion SET AppVersion = '1.0.0.1'")");
    EXPECT_EQ(RunPatcher(url).state, State::Upgrade);
}

TEST_F(PatchManagerTest, AHostThatSendsMoreThanItShouldIsCutOff) {
    Install(1);
    Publish(2);
    std::string bomb;
    // Gzip allows members to be joined end to end. This loop joins 300 that unpack to 1 MiB each,
    // so a small download grows to 300 MiB.
    for (const std::string member = Gzip(std::string(size_t{1} << 20, '\0')); bomb.size() < member.size() * 300;)
        bomb += member;

    struct Host {
        std::string file;
        /// In place of the published file.
        std::optional<std::string> body;
        /// Garbage after the file, for as long as the client reads.
        bool floods = false;
        int32_t code = 0;
        // The number of bytes the patcher may reasonably read before it hangs up. For the joined
        // members that is the whole body, since their excess shows only on unpacking.
        int64_t allowed = 0;
    };
    const std::string patch = "/Patch/Android/patch2.tar";
    const std::string manifest = "/AssetDataBase.1.db.gz";
    const Host hosts[] = {
        {.file = patch, .floods = true, .code = -3, .allowed = std::ssize(*Files::Read(served + patch))},
        {.file = manifest, .floods = true, .code = -2, .allowed = DownloadLimits::kAssetManifest},
        {.file = manifest, .body = bomb, .code = -2, .allowed = std::ssize(bomb)},
    };
    for (const Host& host : hosts) {
        SCOPED_TRACE(host.file);
        // Written on the peer's thread and read on the test's.
        std::atomic<int64_t> sent = 0;
        std::atomic<bool> stopped = false;
        // The published files, with no length announced.
        const ScriptedPeer peer([&](const ScriptedPeer::Client& client) {
            const std::string head = client.ReadHttpHead();
            const std::vector<std::string_view> line = Strings::Words(head);
            // The second word of a request line such as "GET /path HTTP/1.1".
            const std::string path(line.size() > 1 ? line[1] : "");
            const std::string body =
                path == host.file && host.body ? *host.body : Files::Read(served + path).value_or("");
            client.Write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            if (path != host.file) {
                client.Write(body);
                return;
            }
            if (client.Write(body))
                sent += std::ssize(body);
            const std::string piece(size_t{1} << 16, 'x');
            // At most 16384 pieces of 64 KiB, or 1 GiB, so the loop ends even if the client never
            // hangs up.
            for (int i = 0; host.floods && i < (1 << 14) && client.Write(piece); ++i)
                sent += std::ssize(piece);
            stopped = true;
        });

        const ExpectLog unpacked("unpacks to more than", host.body ? ExpectLog::Required : ExpectLog::Optional);
        const PatchOutcome outcome = RunPatcher(peer.Address());
        EXPECT_EQ(outcome.state, State::Failed);
        EXPECT_EQ(outcome.code, host.code);
        EXPECT_EQ(InstalledVersion(), 1);
        // The peer may still be writing after the patcher has failed, so the total is read once it
        // has stopped.
        ASSERT_TRUE(Eventually([&] { return stopped.load(); }));
        // The count includes bytes that were accepted for sending but never read, hence 32 MiB of
        // slack for buffers. That is still far below the 1 GiB of a full flood.
        EXPECT_LT(sent, host.allowed + (int64_t{32} << 20)) << "the patcher hung up";
    }
    EXPECT_EQ(RunPatcher(url).state, State::Completed);
    EXPECT_EQ(InstalledVersion(), 2);
}

TEST_F(PatchManagerTest, RecordsNothingFromABadDownloadAndCompletesNextTime) {
    const auto failureCode = [&] {
        const ExpectLog allowed("", ExpectLog::Optional);
        const PatchOutcome outcome = RunPatcher(url);
        EXPECT_EQ(outcome.state, State::Failed);
        // The database is what marks an installation as present, so no failed run may leave one.
        EXPECT_FALSE(fs::exists(layout.database));
        return outcome.code;
    };
    Publish(1);
    // Cutting the trailing slash gives the folder's own path, where a plain file now keeps the
    // folder from being created.
    Files::WriteAtomically(layout.temp.substr(0, layout.temp.size() - 1), "a file where the folder belongs");
    EXPECT_EQ(failureCode(), -2);
    fs::remove(layout.root + ".temp");

    server.Drop("pack0.tar", LocalServer::kAlways);
    EXPECT_EQ(failureCode(), -1);
    server.ClearIntercepts();
    // The shortened archive is still delivered without a transport error, so its content has to
    // give it away; hence -3 and not the -1 of a dropped connection.
    fs::resize_file(served + "/Pack/Android/pack1.tar", 100);
    EXPECT_EQ(failureCode(), -3);
    Publish(1, R"("tar_entry": "../../../escaped")");
    EXPECT_EQ(failureCode(), -2);
    EXPECT_FALSE(fs::exists(Paths::DataDir() + "/escaped") || fs::exists(Paths::DataDir() + "/../escaped"));
    Publish(1, R"("sql": "UPDATE aVersion SET Crc32 = 1")");
    EXPECT_EQ(failureCode(), -3);
    EXPECT_FALSE(fs::exists(layout.library + "Android"));
    // A view can answer queries under the table's name, but it must not be accepted in its place.
    Publish(1, R"("sql": "DROP TABLE aGUID; CREATE VIEW aGUID AS SELECT 1")");
    EXPECT_EQ(failureCode(), -2);

    Install(1);
    ExpectSoundLibrary(8);
}

TEST_F(PatchManagerTest, TheCheckerFindsAndRepairsDamage) {
    Install(1);
    std::string damaged = *Files::Read(Local("news"));
    // Flipping one bit keeps the size the same, so only a check of the contents can find it.
    damaged[0] ^= 1;
    Files::WriteAtomically(Local("news"), damaged);
    fs::remove(Local("tips"));
    // The server's copy keeps its size but not its contents, so the repair of this bundle must
    // fail after the download.
    Files::WriteAtomically(Remote("tips"), std::string(fs::file_size(Remote("tips")), 'x'));
    {
        const ExpectLog expected("file check error!");
        ResourceChecker::Check(layout.library, layout.database);
        EXPECT_EQ(expected.Count(), 2);
    }
    const ExpectLog expected("'texts/tips.txt' file recovery failed!");
    const TaskHandle repair = ResourceChecker::StartCoroutine(
        ResourceChecker::CheckAndRecovery(layout.library, layout.database, BundleNames::WithoutTrailingSlash(url)));
    EXPECT_TRUE(StepUntil([&] { return repair.IsDone(); }));
    EXPECT_EQ(Files::Read(Local("news")), Files::Read(Remote("news")));
    // The wrong download must not be left in the library, while the other bundle is restored from
    // its good copy.
    EXPECT_FALSE(fs::exists(Local("tips")));
}
