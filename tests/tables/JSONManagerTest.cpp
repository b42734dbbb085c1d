/*
 * Loads two small tables through JSONManager, from a downloaded archive or from the built-in
 * copies, and checks which rows are seen at each stage of a load. Begin writes the archive and
 * starts the load, Finish steps frames and calls Update until the tables are open, and Load closes
 * the tables and then does both. The word in a row tells its source: "built-in" comes from the
 * resources, the others from an archive. The last test damages an archive byte by byte and reads
 * it with TableArchive directly.
 */
#include "tables/JSONManager.h"

#include "engine/os/files/Files.h"
#include "engine/resources/Resources.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/TableFiles.h"
#include "support/TempFolder.h"
#include "tables/archive/TableArchive.h"
#include "tables/rows/InterfaceRows.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Words = TableCache<uint32_t, _TABLE_BANNED_WORD>;

struct TwoTables : JSONManager {
    // Closes while lazy and whole still exist; they are gone by the time the base destructor runs.
    ~TwoTables() override { Close(); }

    void AddTables() override {
        AddTableIndex(lazy);
        AddTable(whole);
    }

    Words lazy{"lazy"};
    Words whole{"whole"};
};

/// Rows 1 to `count`, all with the same word.
TableFiles::Table Rows(std::string_view word, int count = 3) {
    TableFiles::Table table;
    for (int id = 1; id <= count; ++id)
        table.Add(id, Format(R"({{"dwID":{0},"szWord":"{1}"}})", id, word));
    return table;
}

// Only lazy gets an index, so whole has to be parsed at once.
TableFiles::FileList Edition(std::string_view word, int count = 3) {
    const TableFiles::Table rows = Rows(word, count);
    return {{"PC_whole.json", rows.Text()}, {"PC_lazy.json.bytes", rows.Index()}, {"PC_lazy.json", rows.Text()}};
}

std::vector<std::string> AllWords(Words& table) {
    std::vector<std::string> words;
    for (const auto& row : table.Values())
        words.push_back(row->szWord);
    return words;
}

class TableLoad : public testing::Test {
protected:
    TableLoad() {
        UseVirtualTime();
        builtIn.Write("table.json/PC_lazy.json", Rows("built-in").Text());
        builtIn.Write("table.json/PC_whole.json", Rows("built-in").Text());
        Resources::AddRoot(builtIn.Path());
    }

    void Begin(std::string_view archive) {
        Files::WriteAtomically(JSONManager::ArchiveFolder() + "/archive", archive);
        tables.ThreadOpen(
            host, "archive", [this](float progress) { events.push_back(FormatValue(progress)); },
            [this] { events.push_back("finish"); });
    }

    void Finish() {
        for (int frame = 0; frame < 1000 && !tables.IsOpen(); ++frame) {
            Loop::Step();
            tables.Update();
        }
        ASSERT_TRUE(tables.IsOpen());
    }

    void Load(const TableFiles::FileList& files) {
        tables.Close();
        Begin(TableFiles::Zip(files));
        Finish();
    }

    TempFolder builtIn;
    Ref<Component> host = SceneObject::Create("host")->AddComponent<Component>();
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the events that its callbacks append to still
    // exist.
    TwoTables tables;
};

TEST_F(TableLoad, ReportsProgressAndLeavesIndexedTablesUnparsed) {
    Load(Edition("new"));
    EXPECT_THAT(events, ElementsAre("0.5", "1", "1", "finish"));
    EXPECT_EQ(tables.whole.Count(), 3);
    EXPECT_EQ(tables.lazy.Count(), 0);
    EXPECT_FALSE(JSONManager::bResourceLoad);

    events.clear();
    // No Close comes first, so the tables are still open and this request reports nothing.
    Begin("");
    Loop::Step();
    tables.Update();
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(TableLoad, TheFirstWalkKeepsTheRowsThatCallersHold) {
    Load(Edition("new"));
    const auto held = tables.lazy.Find(2);
    held->dwType = 42;
    // Find parsed row 2 alone; the walk adds rows 1 and 3 without replacing the held object.
    EXPECT_EQ(tables.lazy.Count(), 1);
    EXPECT_EQ(tables.lazy.Values().Count(), 3);
    EXPECT_EQ(tables.lazy.Find(2), held);
    EXPECT_EQ(held->dwType, 42);
}

TEST_F(TableLoad, TheWorkerLeavesTablesAloneUntilUpdate) {
    JSONManager::TempLoad(tables.whole);
    Begin(TableFiles::Zip(Edition("new")));
    // Steps frames without Update, which has to run before new rows are seen.
    for (int frame = 0; frame < 10; ++frame) {
        Loop::Step();
        EXPECT_EQ(tables.whole.Find(1)->szWord, "built-in");
    }
    Finish();
    EXPECT_EQ(tables.whole.Find(1)->szWord, "new");
}

TEST_F(TableLoad, BuiltInRowsStayWhileTheirCountIsThatOfTheIndex) {
    JSONManager::TempLoad(tables.lazy);
    // Three rows here and three in the index, so the rows already read are kept, even though their
    // text differs.
    Load(Edition("new", 3));
    EXPECT_THAT(AllWords(tables.lazy), testing::Each("built-in"));
}

TEST_F(TableLoad, BuiltInRowsGiveWayToADownloadOfAnotherCount) {
    JSONManager::TempLoad(tables.lazy);
    Load(Edition("new", 4));
    EXPECT_THAT(AllWords(tables.lazy), ElementsAre("new", "new", "new", "new"));
}

TEST_F(TableLoad, ARestartKeepsRowsOnlyIfTheirTextIsUnchanged) {
    Load(Edition("old"));
    const auto held = tables.lazy.Values().ToVector()[0];
    Load(Edition("old"));
    // The same text, so the same object survives; the changed word in the next load replaces all
    // rows.
    EXPECT_EQ(tables.lazy.Find(1), held);
    Load(Edition("new"));
    EXPECT_THAT(AllWords(tables.lazy), ElementsAre("new", "new", "new"));
}

TEST_F(TableLoad, ClosingAbandonsALoadInProgress) {
    Begin(TableFiles::Zip(Edition("old")));
    // One frame without Update leaves the first load unfinished; Load then closes it, so just the
    // second reports its finish.
    Loop::Step();
    Load(Edition("new"));
    EXPECT_EQ(std::ranges::count(events, "finish"), 1);
    EXPECT_EQ(tables.lazy.Find(1)->szWord, "new");
}

TEST_F(TableLoad, ALoadWhoseHostGoesIsGivenUpAndTheNextOneFinishes) {
    Begin(TableFiles::Zip(Edition("old")));
    Loop::Step();
    // Nothing calls Close here: the end of the host alone gives up the first load, and the next
    // Begin needs a host of its own.
    host->Object()->DestroyNow();
    host = SceneObject::Create("next host")->AddComponent<Component>();
    Begin(TableFiles::Zip(Edition("new")));
    Finish();
    EXPECT_EQ(std::ranges::count(events, "finish"), 1);
    EXPECT_EQ(tables.lazy.Find(1)->szWord, "new");
}

TEST_F(TableLoad, ParsesWholeWithoutAUsableIndexAndTheFirstRowOfAKeyCounts) {
    const ExpectLog mismatch("hash not equal. PC_lazy");
    // Key 2 occurs twice with a null between: one row remains, the first. The index was made for
    // another text, so its digest does not match and it is not used.
    const std::string text = R"([{"dwID":2,"szWord":"first","extra":1},null,{"dwID":2,"szWord":"second"}])";
    Load({{"PC_lazy.json", text}, {"PC_lazy.json.bytes", Rows("other").Index()}, {"PC_whole.json", text}});
    EXPECT_EQ(tables.lazy.Count(), 1);
    EXPECT_THAT(AllWords(tables.lazy), ElementsAre("first"));
}

TEST_F(TableLoad, InvalidJsonIsReportedByName) {
    const ExpectLog whole("PC_whole is not a valid table");
    const ExpectLog lazy("PC_lazy is not a valid table");
    // The added row is proper JSON, but -4 does not fit the unsigned key, so reading the row
    // fails.
    const TableFiles::Table rows = Rows("sound").Add(4, R"({"dwID":-4})");
    JSONManager::TempLoad(tables.whole);
    Load({{"PC_lazy.json", rows.Text()}, {"PC_lazy.json.bytes", rows.Index()}, {"PC_whole.json", "[{"}});

    EXPECT_EQ(tables.whole.Count(), 0);
    EXPECT_EQ(tables.lazy.Values().Count(), 0);
    // Rows can still be read one at a time through the index: row 1 is sound, row 4 is not.
    EXPECT_TRUE(tables.lazy.Find(1));
    EXPECT_FALSE(tables.lazy.Find(4));
}

TEST_F(TableLoad, AMissingTableIsBuiltInAndSoIsEveryTableOfLaterLoads) {
    // An empty text counts as a missing table. It sets bResourceLoad, after which even whole,
    // present in the next archive, comes from the resources.
    Load({{"PC_whole.json", Rows("new").Text()}, {"PC_lazy.json", ""}});
    EXPECT_EQ(tables.whole.Find(1)->szWord, "new");
    EXPECT_EQ(tables.lazy.Find(1)->szWord, "built-in");
    EXPECT_TRUE(JSONManager::bResourceLoad);

    Load(Edition("new"));
    EXPECT_EQ(tables.whole.Find(1)->szWord, "built-in");
}

TEST_F(TableLoad, FinishesOnACutOffArchiveEvenWithoutABuiltInCopy) {
    const ExpectLog missing("PC_whole table loaded failure!");
    std::filesystem::remove(builtIn / "table.json/PC_whole.json");
    const std::string zip = TableFiles::Zip(Edition("new"));
    Begin(zip.substr(0, zip.size() / 2));
    Finish();
    EXPECT_EQ(tables.lazy.Find(1)->szWord, "built-in");
    EXPECT_EQ(tables.whole.Count(), 0);
}

TEST(TableArchive, NoDamagedByteYieldsAWrongText) {
    const std::string text = Rows("word", 20).Text();
    const std::string zip = TableFiles::Zip({{"PC_a.json", text}, {"PC_b.json", text}});
    ASSERT_TRUE(TableArchive(zip).IsIntact());

    int survivors = 0;
    for (size_t i = 0; i < zip.size(); ++i) {
        std::string damaged = zip;
        damaged[i] ^= 0x10;
        TableArchive archive(damaged);
        const std::string a = archive.ReadTable("PC_a").buffer;
        const std::string b = archive.ReadTable("PC_b").buffer;
        EXPECT_TRUE((a.empty() || a == text) && (b.empty() || b == text)) << "byte " << i;
        // Counts the bytes whose damage costs the first table alone and is noticed by IsIntact.
        survivors += a.empty() && b == text && !archive.IsIntact();
    }
    EXPECT_GT(survivors, 50) << "damage to one entry should spare the next";
}

} // namespace
