/*
 * Checks the fixed binary layout of records: byte order, field slots, base fields, refusals and
 * total sizes. The records declared here describe their layout through the field macros, and
 * Encode turns one into bytes that the tests compare or read back. Lengths of lists and strings
 * come from the declaration and not from the data, so a record type has one size whatever it
 * holds.
 */
#include "protocol/binary/BinaryConverter.h"

#include "protocol/packets/contents/ChatPackets.h"
#include "protocol/state/player/EquipmentSets.h"

#include <gmock/gmock.h>

namespace {

using Converter = BinaryConverter::BinaryConverter;
using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

// The buffer is exactly as large as the layout and starts out as 0xEE, so a byte that Write
// skipped would show up in a comparison. Write has to return the position after the last byte.
template <class Record>
Bytes Encode(const Record& record) {
    Bytes bytes(Converter::Get(Record::StaticType()).Size(), 0xEE);
    EXPECT_EQ(Converter::Write(bytes, 0, record), std::ssize(bytes));
    return bytes;
}

// The negative enumerator tests sign handling: -2 in two bytes is FE FF.
ENUM(Tilt, Down = -2, Up = 2);

struct Numbers {
    int32_t a = 0;
    bool b = false;
    int64_t c = 0;
    RECORD(Numbers, FIELDS(a, b, c));
};

// Takes 3 bytes when written, without the padding byte that the struct usually has in memory.
struct Cell {
    uint8_t a = 0;
    uint16_t b = 0;
    RECORD(Cell, FIELDS(a, b));
};

// Needs 32 bytes: texts 3 x 4, values 3 x 2, cells 2 x 3, nested 3, tilt 2, and the base Cell's 3
// at the very end.
struct Sheet : Cell {
    SharedList<std::string> texts;
    SharedList<int16_t> values;
    SharedList<Shared<Cell>> cells;
    Shared<Cell> nested;
    Tilt tilt{};
    DERIVED_RECORD(Sheet, Cell, FIXED_FIELD(texts, .length = 3, .stringBytes = 4), FIXED_FIELD(values, .length = 3),
                   FIXED_FIELD(cells, .length = 2), FIELDS(nested), FIXED_FIELD(tilt, .enumBytes = 2));
};

struct Stamp {
    DateTime when;
    double value = 0;
    RECORD(Stamp, FIELDS(when, value));
};

// Has a list without a declared length, so no size can be worked out for it.
struct Unsized {
    SharedList<int32_t> values;
    RECORD(Unsized, FIELDS(values));
};

// Contains itself, so a fixed layout would have no end.
struct Chain {
    Shared<Chain> next;
    RECORD(Chain, FIELDS(next));
};

TEST(BinaryConverter, PacksNumbersLittleEndianWithoutPadding) {
    // The 8-byte number starts at offset 5, right after the one-byte bool, which gives 4 + 1 + 8 =
    // 13 bytes.
    EXPECT_EQ(Encode(Numbers{1, true, 2}), (Bytes{1, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0}));

    const Stamp stamp{DateTime(2024, 2, 29, 1, 2, 3), -1.5};
    Stamp back;
    Converter::Read(Encode(stamp), 0, back);
    EXPECT_EQ(back.when, stamp.when);
    EXPECT_EQ(back.value, -1.5);
}

TEST(BinaryConverter, GivesEveryFieldItsFixedSlotAndTheBaseTheLast) {
    Sheet sheet;
    sheet.a = 9;
    // A slot of 4 bytes keeps the last one for a zero, so "abcdef" is cut to "abc".
    sheet.texts = {"ab", "", "abcdef"};
    sheet.cells = {MakeShared<Cell>(1, 0x0302), MakeShared<Cell>(4, 0x0605)};
    sheet.nested = MakeShared<Cell>(7, 8);
    sheet.tilt = Tilt::Down;
    const Bytes bytes = Encode(sheet);
    EXPECT_EQ(bytes, (Bytes{'a', 'b', 0, 0, 0, 0, 0, 0, 'a', 'b',  'c',  0, // texts
                            0,   0,   0, 0, 0, 0,                           // the absent values
                            1,   2,   3, 4, 5, 6, 7, 8, 0,   0xFE, 0xFF, 9, 0, 0}));

    Sheet back;
    // Old contents of the wrong length must be replaced by three zeros, the form in which the
    // absent list was written.
    back.values = {5, 5};
    // The reader has to fill an existing element in place, so this handle sees the new value, and
    // it has to create an object where the list holds null.
    const Shared<Cell> kept = MakeShared<Cell>();
    back.cells = {kept, nullptr};
    Converter::Read(bytes, 0, back);
    EXPECT_THAT(back.texts, ElementsAre("ab", "", "abc"));
    EXPECT_THAT(back.values, ElementsAre(0, 0, 0));
    EXPECT_EQ(kept->b, 0x0302);
    EXPECT_EQ(back.tilt, Tilt::Down);
    EXPECT_EQ(Encode(back), bytes);
}

TEST(BinaryConverter, RefusesWhatItCannotLayOutOrFit) {
    // The second attempt shows that a failed layout is not kept and handed out as if it were
    // complete.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([] { Converter::Get(Unsized::StaticType()); },
                    testing::ThrowsMessage<BinaryConverter::LayoutError>(
                        "'FixedLengthAttribute' is not defined. 'Unsized.values'"));
    EXPECT_THROW(Converter::Get(Chain::StaticType()), BinaryConverter::LayoutError);
    // The absent values list was accepted above, but a completely blank Sheet is refused.
    EXPECT_THROW(Encode(Sheet()), std::out_of_range);

    // Numbers fits these 13 bytes exactly, so offset 1 is already too far. The range is checked
    // before anything is written, and the buffer stays untouched.
    Bytes bytes(13, 0xEE);
    EXPECT_THROW(Converter::Write(bytes, 1, Numbers()), std::out_of_range);
    EXPECT_THROW(Converter::Write(bytes, -1, Numbers()), std::out_of_range);
    EXPECT_THAT(bytes, testing::Each(0xEE));
}

TEST(BinaryConverter, KnowsTheSizesThatProtocolRecordsDeclare) {
    EXPECT_EQ(Encode(Zelqor::Protocol::_PACKET_CHAT_TO_TELEGRAM()).size(), 504U);
    EXPECT_EQ(Encode(Zelqor::Struct::_FIGURE_DECK()).size(), 36U);
}

} // namespace
