// The patch step against the local server, whose archive is written by the sandbox's Python.

#include "engine/os/files/Files.h"
#include "engine/os/files/Prefs.h"
#include "engine/scene/Scene.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "support/Eventually.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/LocalServer.h"
#include "support/ScriptedPeer.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/archive/TableArchive.h"
#include "tables/archive/TableIndexData.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessagePopup.h"

#include <gmock/gmock.h>

#include <atomic>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Reads nothing but the id, so one type can parse the rows of any indexed table.
struct RowKey {
    int64_t dwID = 0;
    RECORD(RowKey, FIELDS(dwID));
};

// Points the client at a local server and plays whole starts against it. Files and Prefs outlive a
// start, so calling Start() twice in one test acts as closing and reopening the app.
class TableDownload : public testing::Test {
protected:
    TableDownload() {
        UseVirtualTime();
        // The version names both the archive file and the Prefs key of its validators,
        // "tdatare1.2.3".
        GameData::Inst()->szAppVersion = "1.2.3";
        StartupServices::instance()->SetServices(
            {.defaults = {{.store = Market::PlayStore, .url = server.TablesUrl()}}});
        UGUIManager::LoadManager();
        MessageBox::Inst()->LoadResource();
    }

    /// Begins a run of the client as far as tables go.
    void Begin() {
        // Drops the tables of the previous run; otherwise rows still in memory could hide a load
        // that failed.
        ITableManager::Shutdown();
        JSONManager::bResourceLoad = false;
        done = false;
        states.clear();
        // Has to come before the download, because the popups need texts while no archive has been
        // loaded yet.
        Tables().TempLoads();
        Tables().DownloadAndLoad(
            GameData::Inst(), [this](std::string state, float, std::string) { states.push_back(state); }, nullptr,
            [this](bool) { done = true; });
    }

    /// Presses OK on every popup until the tables are loaded, and gives their messages.
    std::vector<std::string> Finish() {
        std::vector<std::string> messages;
        Ref<MessagePopup> answered;
        EXPECT_TRUE(StepUntil([&] {
            if (const Ref<MessagePopup> popup = Scene::FindComponent<MessagePopup>()) {
                // The same popup may still be found on the next step. Comparing it with the last
                // one answered keeps its message from being listed twice.
                if (popup != answered)
                    messages.push_back(MessageBox::Inst()->LastMessage());
                answered = popup;
                popup->OnClickOkay();
            }
            // Loading advances only as Update() is called, so each step has to drive it by hand.
            Tables().Update();
            return done;
        }));
        return messages;
    }

    std::vector<std::string> Start() {
        Begin();
        return Finish();
    }

    // The client also sends HEAD requests to the same path to learn whether anything changed. Only
    // a GET fetches the archive, so only those are counted.
    int Downloads() const {
        return static_cast<int>(std::ranges::count_if(
            server.Bodies("archive"), [](const std::string& request) { return Strings::Contains(request, "GET"); }));
    }

    static TableManager& Tables() { return TableManager::instance(); }
    static std::string ArchiveOf(std::string_view version) {
        return Format("{0}/tdatare{1}", JSONManager::ArchiveFolder(), version);
    }

    LocalServer server;
    std::vector<std::string> states;
    bool done = false;
};

TEST_F(TableDownload, TheFirstStartAsksThenDownloadsAndLoadsEveryTable) {
    // 1.2.0 and 1.2.2 are older patches of the running 1.2.3 and get deleted. 1.1.0 belongs to
    // another minor version and 1.2.4 is newer, so both stay.
    for (const char* version : {"1.2.0", "1.2.2", "1.1.0", "1.2.4"})
        Files::WriteAtomically(ArchiveOf(version), "old");

    Begin();
    EXPECT_NE(TableHelper::GetLocalization("UI_message_1"), "UI_message_1") << "built-in texts";
    ASSERT_TRUE(StepUntil([] { return !MessageBox::Inst()->LastMessage().empty(); }));
    EXPECT_THAT(MessageBox::Inst()->LastMessage(), testing::ContainsRegex("[0-9][KM]B"));
    // Gives the client time to go ahead without consent. Nothing may be fetched before the popup
    // that states the size is answered.
    StepSeconds(1);
    EXPECT_EQ(Downloads(), 0);

    Finish();
    EXPECT_EQ(Downloads(), 1);
    EXPECT_FALSE(JSONManager::bResourceLoad);
    EXPECT_THAT(Tables().TableNames(), SizeIs(120));
    EXPECT_EQ(Tables().TableNames()[5], "PC_IG_total_table_string");
    EXPECT_GT(std::ranges::count(states, "DATA LOADING"), 120);
    EXPECT_EQ(states.back(), "DATA TOTALTIME");

    // An indexed table starts out empty. Its rows are parsed one at a time when first asked for,
    // so the count goes from 0 to 1 after a single access.
    EXPECT_EQ(Tables().mTableItem.Count(), 0);
    EXPECT_EQ(Tables().mTableItem[10001]->dwID, 10001u);
    EXPECT_EQ(Tables().mTableItem.Count(), 1);

    EXPECT_FALSE(Files::Read(ArchiveOf("1.2.0")) || Files::Read(ArchiveOf("1.2.2")));
    EXPECT_TRUE(Files::Read(ArchiveOf("1.1.0")) && Files::Read(ArchiveOf("1.2.4")));
}

TEST_F(TableDownload, LaterStartsDownloadOnlyWhatChanged) {
    Start();
    // An unchanged archive causes no popup and no second GET, yet the tables must load from the
    // file on disk.
    EXPECT_THAT(Start(), IsEmpty());
    EXPECT_EQ(Downloads(), 1);
    EXPECT_TRUE(Tables().mTableItem.Find(10001));

    server.SetArchive("changed");
    EXPECT_THAT(Start(), SizeIs(1));
    EXPECT_EQ(Downloads(), 2);

    // The server still offers the same archive, so the validators alone would say that nothing
    // changed. The damaged file has to be noticed by its content and fetched again.
    Files::WriteAtomically(ArchiveOf("1.2.3"), "rotted on disk");
    Start();
    EXPECT_EQ(Downloads(), 3);
    EXPECT_TRUE(Tables().mTableItem.Find(10001));
}

TEST_F(TableDownload, AFailureIsShownAndSparesTheGoodArchive) {
    Start();
    const std::string good = Files::Read(ArchiveOf("1.2.3")).value();
    const std::string validators = Prefs::GetString("tdatare1.2.3");

    // The first two fail at the HEAD request, the third while the body arrives, and the last only
    // when the complete file is checked. In each case the player sees a popup, the old archive and
    // its validators stay, and the tables load from it.
    const std::pair<std::string, std::string> failures[] = {{"html", "head error: attachment"},
                                                            {"missing", "head error: \nProtocolError"},
                                                            {"cut", "error: \nConnectionError"},
                                                            {"corrupt", "the archive is damaged"}};
    for (const auto& [state, error] : failures) {
        SCOPED_TRACE(state);
        const ExpectLog expected(error);
        server.SetArchive(state);
        EXPECT_THAT(Start(), Contains(HasSubstr("\n(RE 1.2.3)")));
        EXPECT_TRUE(Files::Read(ArchiveOf("1.2.3")) == good);
        EXPECT_EQ(Prefs::GetString("tdatare1.2.3"), validators);
        EXPECT_TRUE(Tables().mTableItem.Find(10001));
    }
    // One file in the folder means that no partial download was left beside the good archive.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(JSONManager::ArchiveFolder()), {}), 1);
}

/// The same zip archive, sound and longer by a comment.
std::string Lengthened(std::string zip, uint16_t extra) {
    // The record that ends the archive ends with the length of the comment that follows it. Readers look for the
    // record only so far from the end.
    constexpr size_t kEndRecord = 22;
    // Holds only for an archive without a comment of its own, where the end record is exactly the
    // last 22 bytes.
    EXPECT_EQ(zip.substr(zip.size() - kEndRecord, 4), "PK\5\6");
    // The length is stored low byte first: 10,000 is 0x2710, so 0x10 is written and then 0x27.
    zip[zip.size() - 2] = static_cast<char>(extra & 0xff);
    zip[zip.size() - 1] = static_cast<char>(extra >> 8);
    return zip + std::string(extra, 'x');
}

TEST_F(TableDownload, AHostThatSendsMoreThanItAnnouncedIsCutOffAndTheTablesStayWhole) {
    Start();
    const std::string good = Files::Read(ArchiveOf("1.2.3")).value();
    const std::string validators = Prefs::GetString("tdatare1.2.3");
    const std::string longer = Lengthened(good, 10'000);
    // The longer archive passes the integrity check, so only the check on its length can reject
    // it. Without this line the test could pass for the wrong reason.
    ASSERT_TRUE(TableArchive(longer).IsIntact());

    // One way of announcing too little. The lengths are whole header lines, and an empty one means
    // that the reply gives no length. First the GET gives none, then it contradicts the HEAD, and
    // last neither gives one and the data does not stop.
    struct Host {
        std::string headLength, getLength, body;
        /// Garbage after the body, for as long as the client reads.
        bool floods = false;
        // Bytes the client may reasonably take before hanging up. It is 0 where the GET announces
        // the larger size, since the header alone is enough to refuse.
        int64_t allowed = 0;
    };
    const std::string announced = Format("Content-Length: {0}\r\n", good.size());
    const Host hosts[] = {
        {.headLength = announced, .body = longer, .allowed = std::ssize(good)},
        {.headLength = announced, .getLength = Format("Content-Length: {0}\r\n", longer.size()), .body = longer},
        {.body = longer, .floods = true, .allowed = int64_t{128} << 20},
    };
    for (const Host& host : hosts) {
        SCOPED_TRACE(host.headLength + host.getLength);
        std::atomic<int64_t> sent = 0;
        std::atomic<bool> stopped = false;
        const ScriptedPeer peer([&](const ScriptedPeer::Client& client) {
            const bool isHead = client.ReadHttpHead().starts_with("HEAD");
            client.Write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/zip\r\nETag: \"new\"\r\n" +
                         (isHead ? host.headLength : host.getLength) + "\r\n");
            if (isHead)
                return;
            // A failed write means that the client has closed the connection, so only what was
            // accepted is counted.
            if (client.Write(host.body))
                sent += std::ssize(host.body);
            // 16,384 pieces of 64 KiB make 1 GiB. That is far above the limit of 128 MiB, and it
            // still ends if the client never hangs up.
            const std::string piece(size_t{1} << 16, 'x');
            for (int i = 0; host.floods && i < (1 << 14) && client.Write(piece); ++i)
                sent += std::ssize(piece);
            stopped = true;
        });
        StartupServices::instance()->SetServices({.defaults = {{.store = Market::PlayStore, .url = peer.Address()}}});

        const ExpectLog cutOff("longer than");
        EXPECT_THAT(Start(), Contains(HasSubstr("\n(RE 1.2.3)")));
        EXPECT_TRUE(Files::Read(ArchiveOf("1.2.3")) == good);
        EXPECT_EQ(Prefs::GetString("tdatare1.2.3"), validators);
        EXPECT_TRUE(Tables().mTableItem.Find(10001));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(JSONManager::ArchiveFolder()), {}), 1);
        // The peer runs beside the test, so its count is final only once it has stopped writing.
        ASSERT_TRUE(Eventually([&] { return stopped.load(); }));
        // The extra 32 MiB leave room for data that the sockets buffered but the client never
        // read.
        EXPECT_LT(sent, host.allowed + (int64_t{32} << 20)) << "the client hung up";
    }
}

// With no archive on disk and none on the server, the client falls back to the tables built into
// it, and 118 of them are reported as not there. Validators kept from a lost file would make the
// next start believe that it is up to date.
TEST_F(TableDownload, FallingBackToBuiltInTablesForgetsTheValidators) {
    const ExpectLog head("head error");
    const ExpectLog notBuiltIn("table loaded failure!");
    Prefs::SetString("tdatare1.2.3", "of a file that is gone");
    server.SetArchive("missing");
    Start();
    EXPECT_EQ(notBuiltIn.Count(), 118);
    EXPECT_FALSE(Prefs::HasKey("tdatare1.2.3"));
}

TEST_F(TableDownload, EveryRowOfThePackerIsFoundThroughItsIndex) {
    Start();
    TableArchive archive(Files::Read(ArchiveOf("1.2.3")).value());
    // Returns the slice of JSON that the index points at, unparsed, so the test can inspect
    // exactly what was cut out.
    const RowFormat asText{
        .readOne = [](std::string_view json) -> RowPointer { return std::make_shared<std::string>(json); }};

    int indexed = 0;
    for (const std::string& name : Tables().TableNames()) {
        SCOPED_TRACE(name);
        TableLoaderEntity entity = archive.ReadTable(name);
        TableIndexData index;
        if (!entity.bufferIndexes)
            continue;
        ASSERT_TRUE(index.SetIndexes(entity));
        ++indexed;
        // Parsing the whole text gives the ids without using the index, so the two can be
        // compared.
        const auto rows = Json::Read<std::vector<RowKey>>(index.GetBuffer());
        ASSERT_EQ(index.GetIndexCount(), std::ssize(rows));
        for (const RowKey& row : rows) {
            const auto json = std::static_pointer_cast<std::string>(index.GetObject(row.dwID, asText));
            ASSERT_TRUE(json);
            // The row's own id shows that the slice belongs to this key and not to a neighbour.
            ASSERT_EQ(Json::Read<RowKey>(*json).dwID, row.dwID);
            ASSERT_NO_THROW(Tables().GetConverter(name)(*json));
        }
    }
    EXPECT_EQ(indexed, 116);

    // Words after one outside the BMP are found only if both sides count UTF-16 units.
    auto& banned = Tables().mTableBannedWord;
    // Empties the table so that the lookups below fetch each word through the index again.
    banned.Clear();
    std::vector<std::string> words;
    // The ids run from 1 without gaps, so the first one not found ends the list.
    for (int32_t id = 1; banned.Find(id); ++id)
        words.push_back(banned[id]->szWord);
    EXPECT_LT(std::ranges::find(words, "🖕"), std::ranges::find(words, "바보"));
    // Needed beside the comparison above, which would also hold if the second word were missing
    // and its search had reached the end.
    EXPECT_THAT(words, Contains("바보"));
}

} // namespace
