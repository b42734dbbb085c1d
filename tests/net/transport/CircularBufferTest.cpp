/*
 * Checks a ring buffer of chars whose contents run past the end of its storage and continue at the
 * start. The tests begin from the same wrapped ring and cover reading in segments, refused calls,
 * and overflow that drops old elements.
 */
#include "net/transport/CircularBuffer.h"

#include <gmock/gmock.h>

using namespace std::string_view_literals;
using Ring = BufferManagement::CircularBuffer<char>;

namespace {

std::string Text(std::span<const char> elements) {
    return {elements.begin(), elements.end()};
}

/// Holds "abc" at the storage indexes 6, 7 and 0.
Ring WrappedRing() {
    Ring ring(8);
    ring.Put(std::span("......"sv));
    ring.Skip(6);
    ring.Put(std::span("abc"sv));
    return ring;
}

TEST(CircularBuffer, SegmentsFollowTheStorageAroundItsEnd) {
    const Ring ring = WrappedRing();
    const auto split = [&](int offset, int length) {
        const Ring::Segments segments = ring.GetSegments(offset, length);
        return Text(segments.first) + "|" + Text(segments.second);
    };
    EXPECT_EQ(split(0, 3), "ab|c");
    EXPECT_EQ(split(0, 2), "ab|");
    EXPECT_EQ(split(2, 1), "c|");
    EXPECT_EQ(ring[2], 'c');
    EXPECT_TRUE(ring.Contains('c'));
    EXPECT_FALSE(ring.Contains('.'));
}

TEST(CircularBuffer, ARefusedOperationChangesNothing) {
    Ring ring = WrappedRing();
    std::array<char, 3> three{};
    // Three elements are held in a capacity of 8, so six more would make nine.
    EXPECT_ANY_THROW(ring.Put(std::span("123456"sv)));
    EXPECT_ANY_THROW(ring.Skip(4));
    EXPECT_ANY_THROW(ring[3]);
    EXPECT_ANY_THROW(ring[-1]);
    EXPECT_ANY_THROW(ring.GetSegments(2, 2));
    EXPECT_ANY_THROW(ring.CopyTo(1, three));
    EXPECT_ANY_THROW(ring.SetCapacity(2));
    EXPECT_EQ(Text(ring.ToArray()), "abc");
}

TEST(CircularBuffer, OverflowGivesUpTheOldest) {
    Ring ring = WrappedRing();
    // With room for four, adding two to "abc" drops 'a' and leaves "bcde".
    ring.SetCapacity(4);
    ring.SetAllowOverflow(true);
    ring.Put(std::span("de"sv));
    EXPECT_EQ(ring.Get(), 'b');
    // Six elements exceed the whole capacity, so the last four stay. Asking for five then fills
    // the missing one with a zero char.
    ring.Put(std::span("123456"sv));
    EXPECT_EQ(Text(ring.Get(5)), "3456\0"sv);
    EXPECT_FALSE(ring.Remove());
}

} // namespace
