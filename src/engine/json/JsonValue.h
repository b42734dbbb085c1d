#pragma once

#include "engine/reflect/Reflect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A value inside a parsed JSON text, kept to be looked into and read as often as needed. Parsing and every look are
/// linear in what they touch: nothing builds a tree of nodes, and a member is read onto reflected values as
/// JsonReader reads a text. Copies share the parse, which lives as long as any of them; any one thread may use a
/// value at a time, and a copy may go to another thread.
///
/// None is what a failed parse gives, and the member that an object lacks or that a non-object is asked for.
class JsonValue {
public:
    enum class Kind : uint8_t { None, Null, Bool, Integer, Real, String, Array, Object };

    /// Deeper texts are refused, so that what walks a value by recursion has a bounded depth to go.
    static constexpr size_t kDefaultDepth = 64;

    JsonValue() = default;
    /// None unless the text is JSON, in UTF-8 and nested no deeper than `maxDepth`.
    static JsonValue Parse(std::string_view text, size_t maxDepth = kDefaultDepth);

    Kind GetKind() const;
    explicit operator bool() const { return document != nullptr; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsArray() const { return GetKind() == Kind::Array; }

    /// The first member of that name.
    JsonValue Member(std::string_view key) const;
    /// The entries of an array or the members of an object, without visiting them; 0 for any other value.
    size_t Size() const;
    std::vector<JsonValue> Elements() const;
    std::vector<std::pair<std::string_view, JsonValue>> Members() const;

    /// A whole number that fits, written without a fraction.
    std::optional<int64_t> Integer() const;
    std::optional<bool> Boolean() const;
    /// Valid while a copy of this value lives.
    std::optional<std::string_view> String() const;
    /// The value as compact JSON.
    std::string ToJson() const;

    /// Fills a reflected value as JsonReader::Read does; throws JsonError, leaving it partly filled.
    void Read(const ValueType& type, void* value) const;
    template <class T>
    void Read(T& value) const {
        Read(*kValueType<T>, &value);
    }

private:
    struct Document;

    JsonValue(std::shared_ptr<const Document> document, size_t index) : document(std::move(document)), index(index) {}

    std::shared_ptr<const Document> document;
    /// Where the value begins on the document's tape.
    size_t index = 0;
};
