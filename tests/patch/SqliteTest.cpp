/*
 * Checks how query rows are mapped onto records by column name, how long such a mapping is kept,
 * and how errors are reported. Each test gets its own in-memory database with one row, but
 * mappings belong to the record type and outlive a database object. A test that reads Thing from
 * other columns therefore calls ClearTypeObject first.
 */
#include "patch/sqlite/SqliteDatabase.h"
#include "patch/sqlite/SqliteNode.h"
#include "support/ExpectLog.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Part {
    int16_t Weight = 0;
    RECORD(Part, FIELDS(Weight));
};

// List elements come from numbered columns that count from 1: "Items.2" is the second item, and
// "Parts.1.Weight" is a field of the first part.
struct Thing {
    int64_t Id = 0;
    std::optional<std::string> Name;
    bool Flag = false;
    TimeSpan Lasts;
    SharedList<uint32_t> Items;
    std::vector<Shared<Part>> Parts;
    RECORD(Thing, FIELDS(Id, Name, Flag, Lasts, Items, Parts));
};

class SqliteTest : public testing::Test {
protected:
    SqliteTest() {
        // The doubled quote puts one quote character into the table name. The script also holds an
        // empty statement, an Id beyond 32 bits and a column Extra that Thing has no field for.
        db.ExecuteScript(R"(CREATE TABLE "odd "" table" (Id BIGINT, Name TEXT, Flag BOOLEAN, Lasts TIMESTAMP, Extra INT,
                                "Items.1" INTEGER, "Items.2" INTEGER, "Parts.1.Weight" INTEGER); ;
                            CREATE VIEW things AS SELECT * FROM "odd "" table";
                            INSERT INTO "odd "" table" VALUES (5000000000, NULL, 2, '1.02:03:04', 0, -1, 7, 9);)");
    }

    SqliteDatabase db{":memory:"};
};

} // namespace

TEST_F(SqliteTest, MapsColumnsOntoNestedRecordsAndArrays) {
    const Thing thing = db.ExecuteQueryList<Thing>("SELECT * FROM things").at(0);
    EXPECT_EQ(thing.Id, 5'000'000'000);
    // NULL leaves the optional empty, and a stored 2 is read as false, so being nonzero is not
    // enough for a flag.
    EXPECT_FALSE(thing.Name || thing.Flag);
    EXPECT_EQ(thing.Lasts.ToString(), "1.02:03:04");
    // A stored -1 wraps to the largest uint32_t instead of failing, unlike the 70000 for an
    // int16_t further down.
    EXPECT_THAT(thing.Items, ElementsAre(UINT32_MAX, 7));
    EXPECT_EQ(thing.Parts.at(0)->Weight, 9);
    EXPECT_FALSE(db.ExecuteQueryObject<Thing>("SELECT * FROM things WHERE 0"));
}

TEST_F(SqliteTest, KeepsATypesFirstMappingUntilItIsCleared) {
    // The query returns 1, yet Id stays 0 until the kept mapping is cleared.
    EXPECT_EQ(db.ExecuteQueryList<Thing>("SELECT 1 as Id").at(0).Id, 0);
    EXPECT_EQ(db.ExecuteQueryObject<Thing>("SELECT 1 as Id")->Id, 0);
    SqliteDatabase::ClearTypeObject();
    EXPECT_EQ(db.ExecuteQueryObject<Thing>("SELECT 1 as Id")->Id, 1);

    const ExpectLog expected("can not found of table field 'Extra'");
    // The name is passed with its single plain quote, and the unmatched column is logged without
    // making the call fail.
    EXPECT_EQ(db.CreateDatabaseObjectType(*kValueType<Thing>, "odd \" table")->GetKeyName(), "Id");
}

TEST_F(SqliteTest, FailsARowThatDoesNotFit) {
    // The first query skips "Items.2", leaving a gap in the numbering. The second exceeds the
    // int16_t maximum of 32767.
    for (const char* query : {R"(SELECT 1 as "Items.1", 3 as "Items.3")", R"(SELECT 70000 as "Parts.1.Weight")"}) {
        SqliteDatabase::ClearTypeObject();
        EXPECT_THROW(db.ExecuteQueryObject<Thing>(query), std::runtime_error) << query;
    }
}

TEST_F(SqliteTest, ReportsFailuresAndStaysUsable) {
    // A statement that returns rows is an error for ExecuteNonQuery.
    EXPECT_THAT([&] { db.ExecuteNonQuery("SELECT 1"); },
                ThrowsMessage<SqliteException>(HasSubstr("Could not execute")));
    EXPECT_THAT([&] { db.ExecuteQuery("SELEKT"); }, ThrowsMessage<SqliteException>(HasSubstr(", 'SELEKT'")));
    EXPECT_THAT([&] { db.Open(":memory:"); }, ThrowsMessage<SqliteException>(HasSubstr("already an open")));
    // Sql has to escape the quote in the argument. The query also proves that the three failures
    // above left the connection usable.
    EXPECT_EQ(db.ExecuteQuery(Sql("SELECT '{0}' as text", "it's")).Item(0).As<std::string>("text"), "it's");
    // Open refuses a second connection, so the first is closed before the failing path is tried.
    db.Close();
    EXPECT_THROW(db.Open("/no/such/folder/x.db"), SqliteException);
    EXPECT_FALSE(db.IsConnectionOpen());
}
