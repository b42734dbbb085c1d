/*
 * Exercises the base types and helpers that the engine's code is written with, in small standalone
 * tests that mostly compare results with literal values. Counter serves the tests of references
 * and delegates, where its Tracked base lets them notice that an object has died. Mask serves
 * those that need an enum, as a value to name, a format argument or a list index.
 */
#include "engine/Prelude.h"
#include "engine/base/Parallel.h"
#include "engine/base/Random.h"
#include "engine/base/StableSort.h"
#include "engine/base/text/Utf.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

struct Counter : Tracked {
    // Returns the new total, so that a delegate's result tells which objects have been called.
    int Add(int amount) { return total += amount; }
    // Shares Add's signature, so that only the method itself tells the two bindings apart.
    int Negate(int) { return -total; }

    int total = 0;
};

// Values count on from the one before, as in a plain enum: A is 4, B is 5, Both is 4 | 5 and so
// also 5, Alias is 4, Negative is -3 and Next is -2.
ENUM(Mask, None, A = 1 << 2, B, Both = A | B, Alias = A, Negative = -3, Next);

} // namespace

TEST(Ref, DiesWithItsTargetAndIsNotRevivedByTheNextObject) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    const Ref<Tracked> base = ref;
    EXPECT_EQ(base.As<Counter>(), ref);

    counter.reset();
    // The new object may land at the old one's address, and the reference must not take it for its
    // target.
    counter = std::make_unique<Counter>();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_THROW(ref->Add(1), NullError);
}

TEST(SharedList, AliasesChecksAndTellsAbsentFromEmpty) {
    SharedList<int> absent;
    EXPECT_FALSE(absent);
    EXPECT_TRUE(SharedList<int>::Make());
    EXPECT_EQ(absent.begin(), absent.end());

    const SharedList<int> list{1, 2};
    // A copy shares its elements with the original, so what the alias adds shows up in list; only
    // Clone makes a list of its own.
    SharedList<int> alias = list;
    const SharedList<int> clone = list.Clone();
    alias.Add(3);
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
    EXPECT_THAT(clone, ElementsAre(1, 2));
    EXPECT_THROW(list[-1], std::out_of_range);
    // Where the index operator throws, At answers an index past the end with the default value.
    EXPECT_EQ(list.At(3), 0);
    // An enum can serve as an index. Mask::A is 4, beyond the three elements, so the write is
    // refused and nothing is added.
    EXPECT_FALSE(list.TrySet(Mask::A, 9));
}

TEST(Delegate, FindsOperationsByOwnerAndSkipsDeadOwners) {
    Counter first;
    auto second = std::make_unique<Counter>();
    Delegate<int(int)> all = Bind(&first, &Counter::Add);
    all += Bind(second.get(), &Counter::Add);
    EXPECT_TRUE(all.Contains(Bind(&first, &Counter::Add)));
    EXPECT_FALSE(all.Contains(Bind(&first, &Counter::Negate)));

    second->total = 10;
    // Both are called and the last result is returned: first reaches 1, second 11. Once second is
    // dead, the same call gives first's 2, and with no living owner left it gives 0.
    EXPECT_EQ(all(1), 11);
    second.reset();
    EXPECT_EQ(all(1), 2);
    all -= Bind(&first, &Counter::Add);
    EXPECT_EQ(all(1), 0);
}

TEST(Delegate, FinishesTheListThatItBeganWith) {
    std::string order;
    auto callback = std::make_unique<Callback<>>();
    *callback += [&] {
        *callback += [&] { order += "late"; };
        // Destroys the delegate in the middle of its own call. The call must still go on to "b",
        // and must not reach "late", which was added after it began.
        callback.reset();
        order += "a";
    };
    *callback += [&] { order += "b"; };
    (*callback)();
    EXPECT_EQ(order, "ab");
}

TEST(Hook, IsListedUntilItIsAnswered) {
    Hook<bool(int)> isEven{"isEven"};
    // Without an answer a hook may still be called and gives the default value, here false.
    EXPECT_FALSE(isEven(2));
    EXPECT_THAT(HookBase::Unconnected(), Contains("isEven"));
    isEven.Connect([](int number) { return number % 2 == 0; });
    EXPECT_TRUE(isEven(2));
    EXPECT_THAT(HookBase::Unconnected(), Not(Contains("isEven")));
}

TEST(Enum, KnowsNamesAndComputedValues) {
    EXPECT_THAT(EnumValues<Mask>(),
                ElementsAre(Mask::None, Mask::A, Mask::B, Mask::Both, Mask::Alias, Mask::Negative, Mask::Next));
    // A and Alias share the value 4, and the name declared first wins. A value without a name is
    // given as its number.
    EXPECT_EQ(EnumName(Mask::Alias), "A");
    EXPECT_EQ(EnumName(static_cast<Mask>(77)), "77");
    // The second argument makes the match ignore case; without it "next" is no name of Mask.
    EXPECT_EQ(ParseEnum<Mask>("next", true), Mask::Next);
    EXPECT_EQ(ParseEnum<Mask>("next"), std::nullopt);
}

TEST(Format, FillsNumbersDatesAndText) {
    // Halves round away from zero: 2.5 gives 3 and -1234.5 gives -1,235. Rounding goes by the
    // decimal form, so 2.675f gives 2.68 although the float lies slightly below 2.675. A number
    // that rounds to zero loses its sign, as -0.04 does, and takes the third section if there is
    // one, as 0.2 becomes "none". Widths count characters, not bytes: "한" in a width of 4 gets
    // three spaces.
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{0:#,0.##}|{1:#,0.##}|{2:#,0.##}", 1234567, 1000.5, 0), "1,234,567|1,000.5|0"},
        {Format("{0:#,0.##}|{1:0.0}|{2:0.00s}", 999.999, -0.04, 2.675f), "1,000|0.0|2.68s"},
        {Format("{0:00000000}{1:000000}|{2:0.}", 20260102, 5, 2.5), "20260102000005|3"},
        {Format("{0:N0}|{1:D6}|{2:F2}|{3:P0}", -1234.5, -42, 0.005, 0.256), "-1,235|-000042|0.01|26 %"},
        {Format("{0:x8}|{1:X}", 255, -1), "000000ff|FFFFFFFF"},
        {Format("{0:#,0}", INT64_MIN), "-9,223,372,036,854,775,808"},
        {Format("{0}|{1}|{2}|{3}", 0.1 + 0.2, 0.1f, 1e15, 0.00001), "0.3|0.1|1E+15|1E-05"},
        {Format("{0:+0;-0;none}|{1:+0;-0;none}|{2:0.#%}", -3, 0.2, 0.125), "-3|none|12.5%"},
        {Format("{{{0,4}}}{1,-3}|{2}|{3}", "한", 1, true, Mask::B), "{   한}1  |True|B"},
        {Format("{0:yy.MM.dd h:mm tt}", DateTime(2024, 2, 29, 0, 5)), "24.02.29 12:05 AM"},
        {Format(R"({0:mm\:ss\.ff}|{1})", TimeSpan::FromSeconds(61.257), TimeSpan::FromHours(-25)),
         "01:01.25|-1.01:00:00"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, LeavesBadPlaceholdersStanding) {
    const FormatArg one[] = {"x"};
    // There is one argument, so index 1 is already out of range. The huge width and the index too
    // long for 64 bits must be refused rather than carried out or wrapped round.
    for (const std::string_view text :
         {"{", "}", "{1}", "{-1}", "{a}", "{0,99999999}", "{0", "{99999999999999999999}"}) {
        EXPECT_EQ(FormatList(text, one), text);
        EXPECT_EQ(TryFormat(text, one), std::nullopt) << text;
    }
    // Only the placeholder without an argument is left standing; the good one is still filled.
    EXPECT_EQ(Format("{0} of {1}", 3), "3 of {1}");
}

TEST(DateTime, KeepsAStrictCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime(2026, 12, 26).Weekday(), DayOfWeek::Saturday);
    // A day that the target month lacks becomes its last one: 31 January goes to 29 February in a
    // leap year.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    // A default DateTime is the earliest one, and arithmetic stops at either end of the calendar
    // instead of wrapping.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime().AddDays(1e300).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::Parse("2026-03-04T05:06:07.5Z"), DateTime(2026, 3, 4, 5, 6, 7).AddSeconds(0.5));
    for (const std::string_view text : {"2023-02-29", "2023-01-01 24:00:00", "0000-01-01", "2023-01-01x", ""})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST(Utf, CountsAsTheServersDo) {
    // Lengths are in UTF-16 units: 1 for "a", 1 for "한", 2 for the emoji's surrogate pair and 1
    // for the broken byte.
    EXPECT_EQ(Utf::Length16("a한😀\xFF"), 5);
    // A cut after two units would split the emoji's pair, so the whole emoji is dropped.
    EXPECT_EQ(Utf::Left16("a😀b", 2), "a");
    EXPECT_EQ(Utf::From16(Utf::To16("a한😀")), "a한😀");
    // These bytes encode the surrogate U+D800, which UTF-8 does not allow.
    EXPECT_FALSE(Utf::IsValid("\xED\xA0\x80"));
}

// Lengths on both sides of the one up to which a range is sorted in place, with many equal keys.
TEST(StableSort, KeepsTheOrderOfEqualsAtAnyLengthAndStaysWithinBoundsForAnOrderThatIsNotStrict) {
    for (const std::ptrdiff_t length :
         std::initializer_list<std::ptrdiff_t>{0, 1, 2, 7, kSortedInPlace, kSortedInPlace + 1, 100}) {
        SCOPED_TRACE(length);
        // Each item pairs a key from 0 to 4 with its place, so sorting whole pairs yields exactly
        // the order that a stable sort by key must give.
        std::vector<std::pair<int, int>> items;
        for (int i = 0; i < static_cast<int>(length); ++i)
            items.emplace_back((i * 7919 + 13) % 5, i);
        std::vector<std::pair<int, int>> expected = items;
        std::ranges::sort(expected); // by key, then by the place before
        StableSort(items, [](const auto& a, const auto& b) { return a.first < b.first; });
        EXPECT_EQ(items, expected);

        // With >= two equal items each claim to come before the other, which breaks the rules of
        // an ordering. Equals may then end up in any order, so only the keys and the contents are
        // checked.
        StableSort(items, [](const auto& a, const auto& b) { return a.first >= b.first; });
        EXPECT_TRUE(std::ranges::is_sorted(items, std::greater{}, &std::pair<int, int>::first));
        std::ranges::sort(items);
        EXPECT_EQ(items, expected) << "nothing lost or repeated";
    }
}

TEST(Random, RepeatsForASeedAndKeepsItsBounds) {
    RandomStream a(7);
    RandomStream b(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const int32_t drawn = a.Range(-1, 2);
        EXPECT_EQ(drawn, b.Range(-1, 2));
        seen.insert(drawn);
    }
    // The upper bound is left out, so 2 is never drawn; an empty range gives its lower bound.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(ParallelFor, CoversEachItemOnceInWholeSlicesAndPassesOnWhatASliceThrows) {
    for (const size_t count : {size_t(0), size_t(1), size_t(999), size_t(100'000)}) {
        // Counters are atomic because slices may run on several threads at once.
        std::vector<std::atomic<int>> visits(count);
        std::atomic<bool> sliceTooSmall = false;
        ParallelFor(count, 100, [&](size_t begin, size_t end) {
            // Only the slice that reaches the end may hold fewer than 100 items.
            if (end - begin < 100 && end != count)
                sliceTooSmall = true;
            for (size_t i = begin; i < end; ++i)
                ++visits[i];
        });
        EXPECT_TRUE(std::ranges::all_of(visits, [](const auto& visit) { return visit == 1; })) << count;
        EXPECT_FALSE(sliceTooSmall) << count;
    }
    // An exception thrown inside a slice has to come out of the call itself, whichever thread ran
    // the slice.
    EXPECT_THROW(ParallelFor(100'000, 10,
                             [](size_t begin, size_t) {
                                 if (begin > 50'000)
                                     throw std::runtime_error("slice failed");
                             }),
                 std::runtime_error);
}
