/*
 * Implements BigInteger on Boost's cpp_int and the arithmetic and texts of BigIntegerEx. Values
 * sit in a shared constant Digits, so copies of a BigInteger share one number and each operation
 * builds a new one. For the texts, GroupsOf() splits the magnitude into groups of three digits,
 * whose index is the power of 1000 that BigNumber::GetUnitText() turns into letters.
 */
#include "core/numbers/BigIntegerEx.h"

#include "core/numbers/BigNumber.h"
#include "engine/base/text/Format.h"
#include "engine/math/Scalar.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>

using Integer = boost::multiprecision::cpp_int;

// Defined here so that users of the header do not need Boost.
struct BigInteger::Digits {
    Integer value;
};

namespace {

constexpr int kBase = 1000;
constexpr int32_t kMostExtraGroups = 6;

/// Of the magnitude, the least significant first; one for zero.
std::vector<int> GroupsOf(const Integer& value) {
    std::vector<int> groups;
    Integer rest = abs(value);
    do {
        groups.push_back(static_cast<int>(rest % kBase));
        rest /= kBase;
    } while (rest != 0);
    return groups;
}

} // namespace

BigInteger::BigInteger(int64_t value) : BigInteger(Digits{value}) {}

BigInteger::BigInteger(std::string_view text) : BigInteger(Digits{Integer(std::string(text))}) {}

BigInteger::BigInteger(Digits value) : digits(std::make_shared<Digits>(std::move(value))) {}

std::string BigInteger::ToString() const {
    return digits->value.str();
}

BigInteger BigIntegerEx::SetNumber(std::span<const int64_t> numbers) {
    constexpr int64_t kElementBase = 1'000'000'000'000'000'000;
    Integer sum;
    // Starts at the most significant element: {5, 2} gives 2 * 10^18 + 5. An empty span gives
    // zero.
    for (auto element = numbers.rbegin(); element != numbers.rend(); ++element)
        sum = sum * kElementBase + *element;
    return BigInteger(BigInteger::Digits{sum});
}

// The ratio is cut to whole thousandths, and multiplying comes before dividing to keep precision:
// 10 at 0.25 is 10 * 250 / 1000 = 2. A ratio of 0.0009 gives zero.
BigInteger BigIntegerEx::GetRatio(const BigInteger& orig, double ratio) {
    return BigInteger(BigInteger::Digits{orig.digits->value * TruncateToInt64(ratio * kBase) / kBase});
}

BigInteger BigIntegerEx::GetRatio(const BigInteger& orig, float ratio) {
    return BigInteger(BigInteger::Digits{orig.digits->value * TruncateToInt64(ratio * kBase) / kBase});
}

double BigIntegerEx::GetPercent(const BigInteger& orig, const BigInteger& i) {
    // The integer division cuts to thousandths: 1 of 3 is 1000 / 3 = 333, so 0.333.
    return i.digits->value == 0 ? 0 : static_cast<double>(orig.digits->value * kBase / i.digits->value) / kBase;
}

std::string BigIntegerEx::GetString(const BigInteger& orig, int32_t numPlaceN) {
    const std::vector<int> groups = GroupsOf(orig.digits->value);
    const auto top = static_cast<int32_t>(groups.size()) - 1;
    // For 1234567 and two places, `top` is 2 and `last` is 2 - min(1, 6, 2) = 1, which gives
    // "1,234K". Lower groups are cut off, not rounded, and a `numPlaceN` below 1 counts as 1.
    const int32_t last = top - std::min({std::max(numPlaceN, 1) - 1, kMostExtraGroups, top});
    std::string text = orig.digits->value < 0 ? "-" : "";
    for (int32_t power = top; power >= last; --power)
        text += Format(power == top ? "{0}" : ",{0:000}", groups[power]);
    return text + BigNumber::GetUnitText(last);
}

std::string BigIntegerEx::GetFullString(const BigInteger& orig) {
    const std::vector<int> groups = GroupsOf(orig.digits->value);
    std::string text = orig.digits->value < 0 ? "-" : "";
    // Groups are not padded and zeros are kept: 1002003 gives "1M2K3", 1000000 gives "1M0K0".
    for (auto power = static_cast<int32_t>(groups.size()) - 1; power >= 0; --power)
        text += FormatValue(groups[power]) + BigNumber::GetUnitText(power);
    return text;
}
