#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// `Number()` times 1000 to the `Exponent()`, for hit points, damage and stats that outgrow 64 bits. It trades
/// exactness for range: a sum drops the operand that is more than three powers of 1000 smaller.
class BigNumber {
public:
    BigNumber() = default;
    BigNumber(double value) : number(value) { AdjustDigit(); }
    BigNumber(std::integral auto value) : BigNumber(static_cast<double>(value)) {}
    /// From decimal digits with no sign. Leading zeros are not normalised away.
    explicit BigNumber(std::string_view num);

    double Number() const { return number; }
    int32_t Exponent() const { return exponent; }

    void Add(const BigNumber& value);
    void Subtract(const BigNumber& value);
    void Multiply(double factor);
    void Divide(double divisor);
    /// The plain ratio of this to `value`, not multiplied by 100.
    double GetPercent(const BigNumber& value) const;

    bool Equals(const BigNumber& other) const { return *this == other; }
    size_t GetHashCode() const;

    /// "1M".
    std::string GetString() const;
    /// With up to `numExponent` groups of three digits written out: "1,234,567K".
    std::string GetString(int32_t numExponent) const;
    /// "1.23M".
    std::string GetStringWithDecimalPoint() const;
    std::string ToString() const { return GetString(3); }
    /// The letters for a power of 1000: K, M, G, T, P, E, Z, Y, R, Q, KK, KM and so on.
    static std::string GetUnitText(int32_t power);

    /// Cuts off the fraction, and saturates.
    explicit operator int64_t() const;
    explicit operator double() const;

    friend BigNumber operator+(BigNumber a, const BigNumber& b) { return a += b; }
    friend BigNumber operator-(BigNumber a, const BigNumber& b) { return a -= b; }
    friend BigNumber operator*(BigNumber a, double factor) { return a *= factor; }
    friend BigNumber operator/(BigNumber a, double divisor) { return a /= divisor; }
    BigNumber& operator+=(const BigNumber& value) { return Add(value), *this; }
    BigNumber& operator-=(const BigNumber& value) { return Subtract(value), *this; }
    BigNumber& operator*=(double factor) { return Multiply(factor), *this; }
    BigNumber& operator/=(double divisor) { return Divide(divisor), *this; }

    friend bool operator==(const BigNumber&, const BigNumber&) = default;
    friend bool operator>(const BigNumber& a, const BigNumber& b);
    friend bool operator<(const BigNumber& a, const BigNumber& b) { return b > a; }
    friend bool operator>=(const BigNumber& a, const BigNumber& b) { return a == b || a > b; }
    friend bool operator<=(const BigNumber& a, const BigNumber& b) { return a == b || a < b; }

private:
    void AdjustDigit();

    double number = 0;
    int32_t exponent = 0;
};

namespace Extensions_BigNumber {

inline BigNumber ToBigNumber(std::string_view orig) {
    return BigNumber(orig);
}

} // namespace Extensions_BigNumber
