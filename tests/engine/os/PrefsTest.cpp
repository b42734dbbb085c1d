/*
 * Exercises the preference store against its real file in the data folder. Values go in through
 * the setters, Save writes them as one JSON object, and Reload drops what is in memory for what
 * the file holds, so a check after Reload is a check of the file. The store is shared by the whole
 * process, and so is the file, which the tests also replace, block or interrupt to see how loading
 * and saving cope.
 */
#include "engine/os/files/Prefs.h"

#include "engine/os/files/Files.h"
#include "engine/os/files/Paths.h"
#include "support/Eventually.h"
#include "support/ExpectLog.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

namespace {

std::string PrefsFile() {
    return Paths::DataDir() + "/prefs.json";
}

// The text alternates between two letters but keeps its size, so successive saves differ while a
// reader can tell a whole file by the length alone.
[[noreturn]] void SaveForever(size_t size) {
    for (bool odd = false;; odd = !odd) {
        Prefs::SetString("text", std::string(size, odd ? 'a' : 'b'));
        Prefs::Save();
    }
}

TEST(Prefs, KeepAnyKeyInAFileThatOnlyItsOwnerReads) {
    const std::string key = "../용사\"\n_SeenGoods";
    Prefs::SetString(key, "a\tb");
    Prefs::SetInt("count", INT32_MIN);
    Prefs::SetInt("gone", 1);
    Prefs::SetString("not UTF-8", "\xFF");
    Prefs::Save();
    // The key is already in the file from the first save, so the second save has to take it out.
    Prefs::DeleteKey("gone");
    Prefs::Save();
    Prefs::Reload();

    EXPECT_EQ(Prefs::GetString(key), "a\tb");
    EXPECT_EQ(Prefs::GetInt("count"), INT32_MIN);
    // The key holds a string, so asking for a number gives the fallback, 7.
    EXPECT_EQ(Prefs::GetInt(key, 7), 7);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(PrefsFile()).permissions(), perms::owner_read | perms::owner_write);
}

TEST(Prefs, AFileThatOthersMayReadIsClosedToThemWhenLoaded) {
    using std::filesystem::perms;
    const auto modeOf = [](const std::string& path) { return std::filesystem::status(path).permissions(); };
    for (const char* content : {R"({"SessionCookie": "connect.sid=s%3Aabc"})", "damaged"}) {
        const ExpectLog damaged("set aside", ExpectLog::Optional);
        Files::WriteAtomically(PrefsFile(), content);
        std::filesystem::permissions(PrefsFile(), perms::owner_read | perms::owner_write | perms::group_read |
                                                      perms::others_read | perms::others_write);
        Prefs::Reload();
        EXPECT_EQ(Prefs::HasKey("SessionCookie"), content[0] == '{');
        // Damaged content is moved to prefs.json.damaged, so its mode is checked there. It may
        // hold the same cookie as a whole file.
        const std::string loaded = std::filesystem::exists(PrefsFile()) ? PrefsFile() : PrefsFile() + ".damaged";
        EXPECT_EQ(modeOf(loaded), perms::owner_read | perms::owner_write) << content;
    }
}

TEST(Prefs, EveryDamagedFileIsSetAside) {
    const ExpectLog expected("set aside");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": 1, "b": "cut)", ".damaged"},
        {"", ".damaged2"},
        {R"({"a": 1, "b": 4294967296})", ".damaged3"},
        {R"({"a": 1, "b": [1]})", ".damaged4"},
    };
    // The order of the cases matters: earlier copies are kept, so the suffix counts up from
    // .damaged to .damaged4. Three of them hold a readable "a", yet nothing of a damaged file is
    // taken. 4294967296 is 2^32, too large for a 32-bit number.
    for (const auto& [content, suffix] : cases) {
        Files::WriteAtomically(PrefsFile(), content);
        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey("a"));
        Prefs::SetInt("new", 1);
        Prefs::Save();
        EXPECT_EQ(Files::Read(PrefsFile() + suffix), content);
    }
}

TEST(Prefs, AFailedSaveIsLoggedAndTriedAgain) {
    Prefs::SetInt("a", 1);
    // A folder under the file's name makes the write fail.
    std::filesystem::create_directory(PrefsFile());
    const ExpectLog expected("not saved");
    Prefs::Save();
    std::filesystem::remove(PrefsFile());
    // Nothing was set since the failed save, so this one writes the value only if the failure left
    // it pending.
    Prefs::Save();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST(Prefs, AKilledSaveLeavesAWholeFile) {
    constexpr size_t kSize = 50'000;
    for (int round = 0; round < 20; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            SaveForever(kSize);
        EXPECT_TRUE(Eventually([] { return std::filesystem::exists(PrefsFile()); }));
        // The delay grows from 0 to 13.3 ms over the rounds, so that the kill lands at different
        // points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(saver, SIGKILL);
        // Reload must not run beside a saver that is still dying, so its end is awaited first.
        waitpid(saver, nullptr, 0);
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetString("text").size(), kSize);
    }
    // Nor is what the killed ones were writing left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(Paths::DataDir()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.json.")) << entry.path();
}

} // namespace
