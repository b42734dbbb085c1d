/*
 * Writes numbers by standard patterns or by pictures. The FormatArg functions turn a number into a
 * Decimal, whose digit string is then rounded, shifted and padded without binary arithmetic.
 * Integer handles D and X itself and leaves other patterns to ByPattern, which chooses a standard
 * form or falls back to ByPicture. A Picture parses its section on construction; Rounded must run
 * before Print, which counts on having no more fraction digits than the picture has places.
 */
#include "engine/base/text/Format.h"
#include "engine/base/text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// Significant digits taken from a real. Seven hide the noise of a widened float, so 0.1f reads as
// 0.1.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest uint64_t has 20 digits, so the general form neither rounds an integer nor gives it
// an exponent unless a precision asks for it.
constexpr int kIntegerDigits = 20;

/// 0.`digits` times ten to the `point`. Rounding works on these digits, so 2.675 gives 2.68 as a reader expects.
struct Decimal {
    /// No zeros at either end; empty for zero.
    std::string digits;
    int point = 0;
    bool negative = false;

    static Decimal OfInteger(uint64_t magnitude, bool negative) {
        Decimal number{std::to_string(magnitude), 0, negative};
        // Set before the zeros go, as they still count: 1200 becomes digits "12" with point 4.
        number.point = static_cast<int>(number.digits.size());
        number.DropTrailingZeros();
        return number;
    }

    static Decimal OfReal(double value, int significant) {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const size_t e = text.find('e');
        // 1234.5 at seven digits prints as 1.234500e+03, which gives digits "12345" and point 3 +
        // 1 = 4.
        Decimal number{text[0] + text.substr(2, e - 2), std::stoi(text.substr(e + 1)) + 1, value < 0};
        number.DropTrailingZeros();
        return number;
    }

    int Length() const { return static_cast<int>(digits.size()); }
    // Positions outside the digits read as zero, which is how Whole and Fraction pad on both
    // sides.
    char DigitAt(int index) const { return index >= 0 && index < Length() ? digits[index] : '0'; }
    std::string Sign() const { return negative ? "-" : ""; }

    std::string Digits(int from, int to) const {
        std::string text;
        for (int i = from; i < to; ++i)
            text += DigitAt(i);
        return text;
    }
    // Starts before the first digit when more are wanted: 42 with at least 5 runs from -3 to 2 and
    // gives "00042".
    std::string Whole(int atLeast) const { return Digits(std::min(0, point - atLeast), point); }
    std::string Fraction(int places) const { return Digits(point, point + places); }

    // Zero keeps point 0, or it would gain whole digits.
    void Shift(int places) { point += digits.empty() ? 0 : places; }

    /// Halves go away from zero.
    void KeepDigits(int count) {
        if (count >= Length())
            return;
        // The first dropped digit decides alone. For a negative count it reads as zero, so the
        // number becomes zero.
        const bool up = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0));
        if (up) {
            // Nines carry: 129.7 cut to three digits goes from "129" to "12" to "13", and the
            // unchanged point makes it 130. If nothing but nines was kept, a new leading 1 moves
            // the point up.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        DropTrailingZeros();
    }

    void DropTrailingZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        // Resets sign and point too, so -0.001 at two places prints "0.00" without a minus.
        if (digits.empty())
            *this = {};
    }
};

std::string Grouped(std::string whole) {
    // Runs from the right, so an insertion does not shift the places still to come; stopping above
    // 0 keeps "123" free of a leading comma.
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3)
        whole.insert(at, 1, ',');
    return whole;
}

std::string Fixed(Decimal number, int places, bool grouped) {
    // Digits count from the first one, so 1234.567 at two places keeps 4 + 2 of them.
    number.KeepDigits(number.point + places);
    const std::string whole = grouped ? Grouped(number.Whole(1)) : number.Whole(1);
    return number.Sign() + whole + (places > 0 ? "." + number.Fraction(places) : "");
}

std::string Scientific(Decimal number, int places, char letter, int exponentDigits) {
    // Rounded before the exponent is read, since a carry can raise it: 9.996 at two places becomes
    // 1.00E+001.
    number.KeepDigits(places + 1);
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    number.Shift(-exponent);
    return Fixed(number, places, false) + fmt::format("{}{:+0{}}", letter, exponent, exponentDigits + 1);
}

std::string General(Decimal number, int significant) {
    number.KeepDigits(significant);
    // 0.0001 has point -3 and stays fixed; 0.00001 has -4 and gives 1E-05.
    if (number.point > significant || number.point < -3)
        return Scientific(number, number.Length() - 1, 'E', 2);
    return Fixed(number, std::max(0, number.Length() - number.point), false);
}

/// One section of a pattern such as "#,0.## 'km'".
class Picture {
public:
    explicit Picture(std::string_view pattern) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            if (c == '0' || c == '#') {
                AddPlace(c == '0');
            } else if (c == '.') {
                if (!std::exchange(hasPoint, true))
                    pieces.push_back({Piece::Point});
            } else if (c == ',') {
                // What follows decides its meaning: a later whole place turns it into grouping in
                // AddPlace, otherwise it divides.
                trailingCommas += wholePlaces > 0 && !hasPoint;
            } else if (c == '\'' || c == '"') {
                // An unclosed quote runs to the end of the pattern.
                const size_t end = std::min(pattern.find(c, i + 1), pattern.size());
                pieces.push_back({Piece::Literal, pattern.substr(i + 1, end - i - 1)});
                i = end;
            } else {
                // A percent sign scales by 100 and is printed as well.
                shift += c == '%' ? 2 : 0;
                pieces.push_back({Piece::Literal, pattern.substr(c == '\\' ? ++i : i, 1)});
            }
        }
    }

    Decimal Rounded(Decimal number) const {
        number.Shift(shift - 3 * trailingCommas);
        number.KeepDigits(number.point + fractionPlaces);
        return number;
    }

    std::string Print(const Decimal& rounded) const {
        const std::string whole = rounded.Whole(wholeZeros);
        // Digits beyond the required zeros appear only if the number has them: 1.5 gives "1.5" for
        // "0.0##" and "1.50" for "0.00".
        const std::string fraction = rounded.Fraction(std::max(fractionZeros, rounded.Length() - rounded.point));
        std::string out = rounded.Sign();
        int unprinted = static_cast<int>(whole.size());
        const auto printWholeDownTo = [&](int remaining) {
            // The first place also prints all surplus digits, so "0" shows 1234 in full, while a
            // place beyond the number's length prints nothing.
            while (unprinted > remaining) {
                out += whole[whole.size() - unprinted--];
                if (grouped && unprinted > 0 && unprinted % 3 == 0)
                    out += ',';
            }
        };
        int placesLeft = wholePlaces;
        size_t fractionAt = 0;
        for (const Piece& piece : pieces) {
            if (piece.kind == Piece::Literal) {
                out += piece.text;
            } else if (piece.kind == Piece::Point) {
                // Whole digits are still unprinted here if the picture has no whole place, as in
                // ".00".
                printWholeDownTo(0);
                out += fraction.empty() ? "" : ".";
            } else if (placesLeft > 0) {
                printWholeDownTo(--placesLeft);
            } else if (fractionAt < fraction.size()) {
                out += fraction[fractionAt++];
            }
        }
        return out;
    }

private:
    struct Piece {
        enum { Place, Point, Literal } kind;
        // Points into the pattern, which must outlive the Picture.
        std::string_view text;
    };

    void AddPlace(bool zero) {
        pieces.push_back({Piece::Place});
        if (hasPoint) {
            ++fractionPlaces;
            // The last '0' counts: every place up to it is required, even a '#'.
            fractionZeros = zero ? fractionPlaces : fractionZeros;
        } else {
            ++wholePlaces;
            // From the first '0' on, each whole place is required.
            wholeZeros += zero || wholeZeros > 0;
            grouped |= std::exchange(trailingCommas, 0) > 0;
        }
    }

    std::vector<Piece> pieces;
    int wholePlaces = 0;
    int wholeZeros = 0;
    int fractionPlaces = 0;
    int fractionZeros = 0;
    /// Each comma just before the point divides by 1000.
    int trailingCommas = 0;
    int shift = 0;
    bool hasPoint = false;
    bool grouped = false;
};

/// Sections are "positive;negative;zero", and the negative one writes its own sign.
std::string ByPicture(Decimal number, std::string_view pattern) {
    const std::vector<std::string_view> sections = Strings::Split(pattern, ';');
    const auto has = [&](size_t section) { return section < sections.size() && !sections[section].empty(); };
    const bool ownSign = number.negative && has(1);
    number.negative = number.negative && !ownSign;
    const Picture picture(sections[ownSign ? 1 : 0]);
    const Decimal rounded = picture.Rounded(number);
    // Zero is judged after rounding: -0.001 by "0.00;(0.00)" prints "0.00", by the first section.
    return rounded.digits.empty() ? Picture(sections[has(2) ? 2 : 0]).Print(rounded) : picture.Print(rounded);
}

/// A letter and up to two digits.
struct Standard {
    char letter;
    std::optional<int> precision;

    static std::optional<Standard> Of(std::string_view pattern) {
        if (pattern.empty())
            return Standard{'G'};
        // Anything else is a picture, such as "0.0" or "km".
        if (pattern.size() > 3 || !std::isalpha(pattern[0]) ||
            pattern.find_first_not_of("0123456789", 1) != std::string_view::npos)
            return std::nullopt;
        return Standard{pattern[0], Strings::Parse<int>(pattern.substr(1))};
    }
};

std::string ByPattern(Decimal number, std::string_view pattern, int significant) {
    const auto standard = Standard::Of(pattern);
    if (!standard)
        return ByPicture(number, pattern);
    const auto [letter, precision] = *standard;
    switch (std::toupper(letter)) {
    case 'F': return Fixed(number, precision.value_or(2), false);
    case 'N': return Fixed(number, precision.value_or(2), true);
    // Shifting the point multiplies by 100 exactly: 0.256 gives "25.60 %".
    case 'P': number.Shift(2); return Fixed(number, precision.value_or(2), true) + " %";
    case 'E': return Scientific(number, precision.value_or(6), letter, 3);
    case 'G': return General(number, precision > 0 ? *precision : significant);
    default: return General(number, significant);
    }
}

/// `bits` is the number as it lies in memory, which is what hexadecimal shows.
std::string Integer(const Decimal& number, uint64_t bits, std::string_view pattern) {
    // A picture leaves the letter unset and so reaches ByPattern through the default.
    const Standard standard = Standard::Of(pattern).value_or(Standard{});
    const int width = std::max(1, standard.precision.value_or(1));
    switch (standard.letter) {
    case 'D':
    case 'd': return number.Sign() + number.Whole(width);
    case 'X': return fmt::format("{:0{}X}", bits, width);
    case 'x': return fmt::format("{:0{}x}", bits, width);
    default: return ByPattern(number, pattern, kIntegerDigits);
    }
}

std::string RealNumber(double number, std::string_view pattern, int significant) {
    // Caught first, as these print without the exponent that OfReal looks for.
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    return ByPattern(Decimal::OfReal(number, significant), pattern, significant);
}

} // namespace

std::string FormatArg::Signed(int64_t number, std::string_view pattern, size_t bytes) {
    if (pattern.empty())
        return std::to_string(number);
    const auto bits = static_cast<uint64_t>(number);
    // Negating as unsigned also holds for the lowest int64_t. The mask undoes the sign extension,
    // so an int8_t of -1 shows as FF.
    return Integer(Decimal::OfInteger(number < 0 ? 0 - bits : bits, number < 0), bits & ~0ULL >> (64 - 8 * bytes),
                   pattern);
}

std::string FormatArg::Unsigned(uint64_t number, std::string_view pattern) {
    return Integer(Decimal::OfInteger(number, false), number, pattern);
}

std::string FormatArg::Real(float number, std::string_view pattern) {
    return RealNumber(number, pattern, kFloatDigits);
}

std::string FormatArg::Real(double number, std::string_view pattern) {
    return RealNumber(number, pattern, kDoubleDigits);
}
