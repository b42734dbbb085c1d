/*
 * Checks what happens before the game proper starts: reading the list of services, downloading it
 * with the stored copy as fallback, choosing a resolution, comparing versions and judging notices.
 * The parsing tests hand packed bytes straight to Services::Parse, while the download tests run
 * the whole request against a local server and step frames until it answers.
 */
#include "engine/os/files/Gzip.h"
#include "engine/os/files/Prefs.h"
#include "engine/os/files/Settings.h"
#include "engine/render/Screen.h"
#include "flow/startup/StartupServices.h"
#include "flow/startup/intro.h"
#include "flow/states/StartNotice.h"
#include "flow/states/Version.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/LocalServer.h"
#include "support/ScriptedPeer.h"

#include <nlohmann/json.hpp>

namespace {

using Services = StartupServices::Services;

// Builds what Parse takes, a BSON document packed with gzip, from JSON that is readable in the
// test.
Services ParseDocument(const nlohmann::json& document) {
    std::string bytes;
    nlohmann::json::to_bson(document, bytes);
    return Services::Parse(Gzip(bytes));
}

// Runs one request to its end. If no answer comes, the expectation fails and the result counts as
// false.
bool Fetch() {
    std::optional<bool> usable;
    StartupServices::instance()->RequestServices([&](bool result) { usable = result; });
    EXPECT_TRUE(StepUntil([&] { return usable.has_value(); }));
    return usable.value_or(false);
}

} // namespace

TEST(StartupTest, TheFirstEntryForTheVersionWinsOverTheDefault) {
    const Services services = ParseDocument(nlohmann::json::parse(R"({
        "defaults": [{"store": 3, "url": "other store"}, {"store": 2, "url": "default"}],
        "services": [{"store": 2, "version": "1.0.5A", "url": "first"}, {"store": 2, "version": "1.0.5a"},
                     {"store": 2, "version": "1.0.06"}]})"));
    // Letter case is ignored, so 1.0.5A matches, and the later 1.0.5a entry has no url to give.
    // Versions are otherwise matched as text: 1.0.06 is not 1.0.6, which falls back to the default
    // of the same store.
    EXPECT_EQ(services.Find(Market::PlayStore, "1.0.5a")->url, "first");
    EXPECT_EQ(services.Find(Market::PlayStore, "1.0.6")->url, "default");
    EXPECT_EQ(services.Find(Market::Steam, "1.0.5a"), nullptr);
}

TEST(StartupTest, OnlyAByteOfOneSetsAFlag) {
    // STORE reads the 1. A byte of 2 must not count as set, nor a flag whose place is past the end
    // of the two bytes.
    const auto service = ParseDocument({{"defaults", {{{"flag", nlohmann::json::binary({1, 2})}}}}}).defaults.at(0);
    EXPECT_TRUE(service.IsFlag(StartupFlag::STORE));
    EXPECT_FALSE(service.IsFlag(StartupFlag::POPUP));
    EXPECT_FALSE(service.IsFlag(StartupFlag::COUPON));
}

TEST(StartupTest, RefusesADocumentThatWouldExhaustTheStack) {
    std::string nested = "size";
    // Each round opens one more embedded document: type 3, an empty name, and four bytes standing
    // where the length goes. The explicit 6 keeps the zero byte, at which the text would otherwise
    // end. Parsing this by recursion would go 200,000 calls deep.
    for (int i = 0; i < 200'000; ++i)
        nested += std::string_view("\x03\0size", 6);
    EXPECT_THROW(Services::Parse(Gzip(nested)), std::runtime_error);
}

TEST(StartupTest, ABadDownloadFailsButLeavesTheStoredCopyForAStartWithoutNetwork) {
    UseVirtualTime();
    const LocalServer server;
    Settings::Override("startup.url", server.StartupUrl());
    ASSERT_TRUE(Fetch());

    const ExpectLog unusable("start-up file is unusable");
    for (const char* state : {"html", "cut", "bad-bson"}) {
        server.SetStartupFile(state);
        // A download that arrives but cannot be used is a failure, even though a good copy is
        // stored.
        EXPECT_FALSE(Fetch()) << state;
    }

    const ExpectLog offline("Startup Services - URL");
    server.SetOffline(true);
    // With no answer at all, the stored copy is used. That it still works shows that none of the
    // three bad files replaced it.
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(StartupServices::Current()->url, server.TablesUrl());

    // Still offline, and now the fallback cannot be decoded either.
    Prefs::SetString(StartupServices::StartupKey, "not base64!");
    EXPECT_FALSE(Fetch());
}

TEST(StartupTest, AFileLargerThanAnyStartNeedsFailsAsNoAnswerDoes) {
    UseVirtualTime();
    const LocalServer server;
    Settings::Override("startup.url", server.StartupUrl());
    ASSERT_TRUE(Fetch());
    const std::string stored = Prefs::GetString(StartupServices::StartupKey);

    const ScriptedPeer large([](const ScriptedPeer::Client& client) {
        client.ReadHttpHead();
        // Noise, which packs to no less than itself.
        std::string noise(2 << 20, '\0');
        uint32_t seed = 1;
        // The top byte is taken because the low bits of such a generator repeat after a few steps
        // and would pack well. Unsigned arithmetic wraps, so the bytes are the same in every run.
        for (char& byte : noise)
            byte = static_cast<char>((seed = seed * 1664525u + 1013904223u) >> 24);
        const std::string body = Gzip(noise);
        client.Write(Format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\n\r\n", body.size()) + body);
    });
    Settings::Override("startup.url", large.Address());
    const ExpectLog refused("longer than");
    // Unlike the unusable files in the test above, an oversized one falls back to the stored copy,
    // so the request succeeds.
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(Prefs::GetString(StartupServices::StartupKey), stored);
    EXPECT_EQ(StartupServices::Current()->url, server.TablesUrl());
}

TEST(StartupTest, AResolutionKeepsTheProportions) {
    Screen::SetWindowSize(2340, 1080);
    intro::ChangeResolution(2);
    intro::ChangeResolution(4);
    // The height becomes 720, and the width follows as 2340 * 720 / 1080 = 1560, even after
    // another change came before.
    EXPECT_EQ(Screen::Size(), Vec2(1560, 720));
    EXPECT_EQ(intro::currentResolution, 4);
}

TEST(StartupTest, VersionsCompareByTheLeadingDigitsOfTheirParts) {
    // Parts compare as numbers, so 10 beats 9. A missing part counts as 0, 5a counts as 5, and a
    // part too long for an integer must still beat 2 rather than wrap around.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.10.0", "1.9.5", true},  {"1.0.0", "1.0.0.1", false}, {"1.0.1", "1.0", true},
        {"1.0.5", "1.0.5a", false}, {"1.0.6", "1.0.5a", true},   {"1.99999999999999999999999.0", "1.2.0", true},
        {"1.9.9", "2.0.0", false},
    };
    for (const auto& [published, running, newer] : cases)
        EXPECT_EQ(Version::IsNewer(published, running), newer) << published << " against " << running;

    EXPECT_TRUE(Version::IsRelease("10.0.3"));
    // A release has exactly three parts, none empty and all digits.
    for (const char* text : {"", "1.2", "1..2", "1.2.3a", "1.2.3.4"})
        EXPECT_FALSE(Version::IsRelease(text)) << text;
}

TEST(StartupTest, ANoticeIsValidStrictlyWithinItsPeriodAndOnItsPlatform) {
    using enum StartNotice::Flag;
    UseVirtualTime(DateTime(2026, 1, 15, 12));
    // The clock stands at noon. One second to either side is within the period, but a start or end
    // at noon exactly is not. A date that cannot be read makes the notice invalid.
    const std::tuple<StartNotice::Flag, const char*, const char*, bool> cases[] = {
        {All, "20260115115959", "20260115120001", true},  {Android, "20260101000000", "20270101000000", true},
        {iOS, "20260101000000", "20270101000000", false}, {All, "20260115120000", "20270101000000", false},
        {All, "20260101000000", "20260115120000", false}, {All, "yesterday", "20270101000000", false},
    };
    for (const auto& [flag, start, end, valid] : cases)
        EXPECT_EQ((StartNotice{.flag = flag, .datestart = start, .dateend = end}.IsValid()), valid) << start << end;
}
