/*
 * Does floating-point arithmetic on a number paired with a power of 1000, and writes it with unit
 * letters. Each arithmetic operation ends in AdjustDigit(), which restores the normal form.
 * Comparison and the texts build on that form, since they look at the exponent and the number
 * separately.
 */
#include "core/numbers/BigNumber.h"

#include "engine/base/text/Format.h"
#include "engine/math/Scalar.h"

#include <cmath>
#include <functional>

namespace {

constexpr std::string_view metricPrefix = "KMGTPEZYRQ";
constexpr auto numPrefix = static_cast<int32_t>(metricPrefix.size());
constexpr double kBase = 1000;
constexpr int32_t kWidestSum = 3;
constexpr size_t kFractionDigits = 13;

} // namespace

BigNumber::BigNumber(std::string_view num) {
    if (num.empty())
        return;
    // "1234567" has exponent 2 and one leading digit, so it becomes 1 + 0.234567. Digits beyond
    // the first kFractionDigits after the leading ones are ignored.
    exponent = static_cast<int32_t>((num.size() - 1) / 3);
    const size_t leading = (num.size() - 1) % 3 + 1;
    for (const char digit : num.substr(0, leading))
        number = number * 10 + (digit - '0');
    const std::string_view following = num.substr(leading, kFractionDigits);
    double fraction = 0;
    for (auto digit = following.rbegin(); digit != following.rend(); ++digit)
        fraction = (fraction + (*digit - '0')) * 0.1;
    number += fraction;
}

void BigNumber::AdjustDigit() {
    if (number == 0)
        exponent = 0;
    if (number == 0 || !std::isfinite(number))
        return;
    for (; std::abs(number) >= kBase; ++exponent)
        number /= kBase;
    for (; std::abs(number) < 1 && exponent != 0; --exponent)
        number *= kBase;
}

void BigNumber::Add(const BigNumber& value) {
    // Both operands are brought to the smaller unit, added and scaled back: 1M + 500K has `lead` 1
    // and gives (1 * 1000 + 500) / 1000 = 1.5M. With `lead` above kWidestSum no branch applies and
    // this number stays as it is.
    const int32_t lead = exponent - value.exponent;
    if (lead < -kWidestSum) {
        *this = value;
    } else if (lead < 0) {
        number = (value.number * std::pow(kBase, -lead) + number) * std::pow(kBase, lead);
        exponent = value.exponent;
    } else if (lead <= kWidestSum) {
        const double scale = std::pow(kBase, lead);
        number = (number * scale + value.number) / scale;
    }
    AdjustDigit();
}

void BigNumber::Subtract(const BigNumber& value) {
    BigNumber negated = value;
    negated.number = -negated.number;
    Add(negated);
}

void BigNumber::Multiply(double factor) {
    number *= factor;
    AdjustDigit();
}

void BigNumber::Divide(double divisor) {
    number /= divisor;
    AdjustDigit();
}

double BigNumber::GetPercent(const BigNumber& value) const {
    // Scaling by the difference of the exponents works even where the two values would overflow a
    // double. A `value` of zero gives infinity or NaN.
    return number / value.number * std::pow(kBase, exponent - value.exponent);
}

size_t BigNumber::GetHashCode() const {
    return std::hash<double>()(number) ^ std::hash<int32_t>()(exponent);
}

BigNumber::operator int64_t() const {
    return TruncateToInt64(static_cast<double>(*this));
}

BigNumber::operator double() const {
    return number * std::pow(kBase, exponent);
}

bool operator>(const BigNumber& a, const BigNumber& b) {
    // Exponents decide only between numbers of the same sign, and the other way round for negative
    // ones: -1K is greater than -1M. With zero or mixed signs, comparing `number` is enough.
    if (a.exponent != b.exponent && a.number > 0 && b.number > 0)
        return a.exponent > b.exponent;
    if (a.exponent != b.exponent && a.number < 0 && b.number < 0)
        return a.exponent < b.exponent;
    return a.number > b.number;
}

std::string BigNumber::GetUnitText(int32_t power) {
    std::string letters;
    // Counts in letters with no digit for zero, hence the power - 1: 11 gives K, then (11 - 1) /
    // 10 = 1 gives another K, so "KK". A power of 0 gives no letters.
    for (; power > 0; power = (power - 1) / numPrefix)
        letters.insert(0, 1, metricPrefix[(power - 1) % numPrefix]);
    return letters;
}

std::string BigNumber::GetString() const {
    return FormatValue(TruncateToInt64(number)) + GetUnitText(exponent);
}

std::string BigNumber::GetString(int32_t numExponent) const {
    if (exponent == 0)
        return FormatValue(number);
    double shown = number;
    int32_t power = exponent;
    // 1.234567 at exponent 2 with one extra group becomes 1234.567 at power 1, shown as "1,234K".
    // It stops at power 0, where no unit is left to write out.
    for (; numExponent > 0 && power > 0; --numExponent, --power)
        shown *= kBase;
    return FormatValue(TruncateToInt64(shown), "#,0") + GetUnitText(power);
}

std::string BigNumber::GetStringWithDecimalPoint() const {
    return FormatValue(number, "F") + GetUnitText(exponent);
}
