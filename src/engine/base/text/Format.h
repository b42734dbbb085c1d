#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// One argument of Format(): a view of a number, a text, an enumeration, or anything with a ToString() or a
/// ToText(). It must not outlive the value that it was made from.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) : value(&value), print(&Print<T>) {}

    /// `pattern` is what follows the colon of a placeholder.
    std::string ToString(std::string_view pattern = {}) const { return print(value, pattern); }

private:
    static std::string Signed(int64_t number, std::string_view pattern, size_t bytes);
    static std::string Unsigned(uint64_t number, std::string_view pattern);
    static std::string Real(float number, std::string_view pattern);
    static std::string Real(double number, std::string_view pattern);

    template <class T>
    static std::string Print(const void* address, std::string_view pattern) {
        const T& value = *static_cast<const T*>(address);
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_same_v<T, char>)
            return std::string(1, value);
        else if constexpr (std::signed_integral<T>)
            return Signed(value, pattern, sizeof value);
        else if constexpr (std::unsigned_integral<T>)
            return Unsigned(value, pattern);
        else if constexpr (std::floating_point<T>)
            return Real(value, pattern);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else if constexpr (requires { DescribeEnum(value); })
            return pattern.empty() ? DescribeEnum(value).ToString(static_cast<int64_t>(value))
                                   : Signed(static_cast<int64_t>(value), pattern, sizeof value);
        else if constexpr (std::is_enum_v<T>)
            return Signed(static_cast<int64_t>(value), pattern, sizeof value);
        else if constexpr (requires { value.has_value(); })
            return value ? FormatArg(*value).ToString(pattern) : std::string();
        else if constexpr (requires { value.ToString(pattern); })
            return pattern.empty() ? value.ToString() : value.ToString(pattern);
        else if constexpr (requires { value.ToString(); })
            return value.ToString();
        else if constexpr (requires { value.native(); })
            return value.native();
        else
            return ToText(value);
    }

    const void* value;
    std::string (*print)(const void*, std::string_view);
};

/// Fills placeholders `{index[,width][:pattern]}`; `{{` and `}}` are braces. Numbers take the standard patterns
/// (D, F, N, P, X, E and G, with a precision) and pictures such as `#,0.##`, with "," grouping and "." as the point.
/// Gives nothing for a malformed text or an index without an argument.
std::optional<std::string> TryFormat(std::string_view text, std::span<const FormatArg> args);

/// As TryFormat(), but a placeholder that can't be filled stays as it stands: patterns come from downloaded text.
std::string FormatList(std::string_view text, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(text, list);
}

/// One value by one pattern: `FormatValue(1234.5, "#,0.##")`.
inline std::string FormatValue(FormatArg value, std::string_view pattern = {}) {
    return value.ToString(pattern);
}
