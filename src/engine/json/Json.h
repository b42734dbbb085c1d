#pragma once

#include "engine/reflect/Reflect.h"

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

/// Text that is not JSON, or a value that does not fit its field. The message names the field.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Parses one document at a time and maps it onto reflected values, reusing its buffers. One to a thread.
///
/// A key fills the field of exactly its name, or else the one that differs only in letter case. Unknown keys are
/// ignored and fields without a key keep their values. Null empties a text, list or nested record; for a number it is
/// an error, as is any other wrong type or a number out of range.
class JsonReader {
public:
    /// How far past a text's end the parser reads.
    static constexpr size_t kPadding = 64;

    /// While one lives, Parse() reads a text that lies inside `buffer` with kPadding bytes behind it where it lies,
    /// instead of copying it out first. Those bytes must be readable; what they hold does not matter. This thread only.
    class PaddedBuffer {
    public:
        explicit PaddedBuffer(std::span<const char> buffer);
        ~PaddedBuffer();
        PaddedBuffer(const PaddedBuffer&) = delete;
        PaddedBuffer& operator=(const PaddedBuffer&) = delete;

    private:
        std::span<const char> outer;
    };

    JsonReader();
    ~JsonReader();

    /// Throws JsonError. A byte-order mark is skipped.
    void Parse(std::string_view text);

    /// A member of the top-level object, to choose the record type by.
    std::optional<int64_t> Integer(std::string_view key) const;

    /// Throws JsonError, leaving the value partly filled.
    void Read(const ValueType& type, void* value) const;
    void Read(const TypeInfo& type, void* record) const;
    template <class T>
    void Read(T& value) const {
        Read(*kValueType<T>, &value);
    }

private:
    struct State;
    std::unique_ptr<State> state;
};

namespace Json {

void Read(std::string_view text, const ValueType& type, void* value);

/// Every field in declared order, null where unset, with no white space. Reals take their shortest exact form.
std::string Write(const ValueType& type, const void* value);
std::string Write(const TypeInfo& type, const void* record);

/// Fills a record, a list or any other reflected value as JsonReader does. Throws JsonError.
template <class T>
void Read(std::string_view text, T& value) {
    Read(text, *kValueType<T>, &value);
}

template <class T>
T Read(std::string_view text) {
    T value{};
    Read(text, value);
    return value;
}

template <class T>
std::string Write(const T& value) {
    return Write(*kValueType<T>, &value);
}

} // namespace Json
