#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

/// An immutable integer of any size.
class BigInteger {
public:
    BigInteger(int64_t value = 0);
    /// From decimal digits with an optional sign; throws std::runtime_error for anything else.
    explicit BigInteger(std::string_view digits);

    std::string ToString() const;

private:
    friend struct BigIntegerEx;
    struct Digits;

    explicit BigInteger(Digits value);

    std::shared_ptr<const Digits> digits;
};

/// Exact counterparts of BigNumber's texts, with the same unit letters.
struct BigIntegerEx {
    /// Each element carries 18 decimal digits, the least significant first.
    static BigInteger SetNumber(std::span<const int64_t> numbers);
    /// These work in thousandths.
    static BigInteger GetRatio(const BigInteger& orig, double ratio);
    static BigInteger GetRatio(const BigInteger& orig, float ratio);
    /// Zero when `i` is.
    static double GetPercent(const BigInteger& orig, const BigInteger& i);

    /// `numPlaceN` groups of three digits (seven at most), then letters: "1M", "1,234K".
    static std::string GetString(const BigInteger& orig, int32_t numPlaceN = 1);
    /// Every group with its letters: "1M2K3".
    static std::string GetFullString(const BigInteger& orig);
};
