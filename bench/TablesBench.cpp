/*
 * Measures the loading of a generated table archive and the first lookups in its tables.
 * WriteArchive puts one large table and a hundred small ones into a zip, each with an index file
 * beside it, and GeneratedTables opens that archive through the game's JSONManager. Loading is
 * compared with merely unzipping and hashing the same tables, in processor time. Lookups in the
 * large table are compared with as many in a small one, in elapsed time.
 */
#include "engine/os/files/Files.h"
#include "engine/time/Loop.h"
#include "support/Bench.h"
#include "support/TableFiles.h"
#include "tables/JSONManager.h"
#include "tables/archive/TableArchive.h"
#include "tables/rows/items/ItemRows.h"

#include <chrono>
#include <ctime>

namespace {

using Items = TableCache<uint32_t, _TABLE_ITEM>;

constexpr int kLargeTable = 100'000;
constexpr int kSmallTable = 1'000;
constexpr int kSmallTables = 100;
constexpr int kRuns = 7;

/// One large table and many small ones: 200,000 rows in all.
struct GeneratedTables : JSONManager {
    GeneratedTables() {
        // Makes 101 tables, numbered as WriteArchive numbers its files: 0 is the large one.
        for (int i = 0; i <= kSmallTables; ++i)
            all.emplace_back(std::to_string(i));
    }
    // Closed here, while the tables in the derived class still exist; the base destructor runs
    // only after they are gone.
    ~GeneratedTables() override { Close(); }

    void AddTables() override {
        for (Items& table : all)
            AddTableIndex(table);
    }

    void Load() {
        const Ref<Component> host = SceneObject::Create("host")->AddComponent<Component>();
        ThreadOpen(host, "archive", nullptr, nullptr);
        // The opening is finished by the frames and updates run here, so the loop has to turn both
        // until the manager reports itself open.
        while (!IsOpen()) {
            Loop::Step();
            Update();
        }
    }

    std::deque<Items> all;
};

std::string ArchivePath() {
    return JSONManager::ArchiveFolder() + "/archive";
}

void WriteArchive() {
    Time::SetClock(Clock::Virtual());
    TableFiles::FileList files;
    for (int i = 0; i <= kSmallTables; ++i) {
        TableFiles::Table table;
        // Ids start at 1. Row 1000 gets item type 6, grade 10 and icon 93. The names hold
        // characters of three and four bytes in UTF-8, so byte positions in the text differ from
        // character counts.
        for (int id = 1; id <= (i == 0 ? kLargeTable : kSmallTable); ++id)
            table.Add(id, Format(R"({{"dwID":{0},"szItemName":"검🗡{0}","szItemComment":"IG_item_comment_{0}",)"
                                 R"("dwItemType":{1},"dwGradeMain":{2},"dwIconIndex":{3},"dwmaxoverlap":9999}})",
                                 id, id % 7, id % 11, id * 31 % 997));
        files.emplace_back(Format("PC_{0}.json", i), table.Text());
        files.emplace_back(Format("PC_{0}.json.bytes", i), table.Index());
    }
    Files::WriteAtomically(ArchivePath(), TableFiles::Zip(files));
}

/// The processor time of all threads together, which leaves out the waits for frames.
double BestProcessorSeconds(const std::function<void()>& work) {
    std::clock_t best = std::numeric_limits<std::clock_t>::max();
    for (int run = 0; run < kRuns; ++run) {
        const std::clock_t start = std::clock();
        work();
        best = std::min(best, std::clock() - start);
    }
    return static_cast<double>(best) / CLOCKS_PER_SEC;
}

/// Looks up a thousand rows, spread over the table, for the first time.
double FirstLookupSeconds(Items& table, int rows) {
    constexpr int kScatter = 7919;
    // Dropped before the clock starts, so that the lookups find no rows kept from before.
    table.Clear();
    const auto start = std::chrono::steady_clock::now();
    // The step shares no factor with either table size, so the thousand lookups hit a thousand
    // different rows. The second one asks for row 7920 of the large table and row 920 of the small
    // one.
    for (int i = 0; i < kSmallTable; ++i)
        KeepResult(table[i * kScatter % rows + 1]);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

FIGURE("tables.load_ratio") {
    WriteArchive();
    // The baseline reads the archive file anew in each run, as part of its measured work.
    const auto unzipAndHash = [] {
        TableArchive archive(Files::Read(ArchivePath()).value());
        for (int i = 0; i <= kSmallTables; ++i)
            KeepResult(Md5Hex(archive.ReadTable(Format("PC_{0}", i)).buffer));
    };
    // The temporary is destroyed within the lambda, so closing the tables counts as well as
    // loading them.
    return BestProcessorSeconds([] { GeneratedTables().Load(); }) / BestProcessorSeconds(unzipAndHash);
}

FIGURE("tables.lookup_ratio") {
    WriteArchive();
    double large = std::numeric_limits<double>::infinity();
    double small = large;
    for (int run = 0; run < kRuns; ++run) {
        // Loaded anew for each run, outside the time that FirstLookupSeconds takes.
        GeneratedTables tables;
        tables.Load();
        large = std::min(large, FirstLookupSeconds(tables.all[0], kLargeTable));
        small = std::min(small, FirstLookupSeconds(tables.all[1], kSmallTable));
    }
    return large / small;
}
