#pragma once

#include "engine/Prelude.h"
#include "engine/json/JsonValue.h"

#include <functional>

namespace Network {

/// The JSON object of a web reply, or none. Reading never fails: a member that is missing or of another type, like
/// any member of none, counts as absent. Copies share the object.
class WebReply {
public:
    WebReply() = default;
    /// None unless the text is a JSON object. It costs time in proportion to the text, which a large answer had better
    /// spend away from the main thread (see WebReading).
    static WebReply Parse(std::string_view text);

    explicit operator bool() const { return static_cast<bool>(object); }
    /// False for a member that is null.
    bool Has(std::string_view key) const { return static_cast<bool>(Find(key)); }
    /// Absent, null or the empty text: what a server sends for a list that it has nothing for.
    bool IsBlank(std::string_view key) const;
    /// The entries of an array member; none for another member or none.
    std::optional<size_t> Count(std::string_view key) const;

    /// A list that holds more entries than its bound, by its path: the members that lead to it joined by dots, where
    /// the entries of a list add nothing ("mails.itemData" is the items of any mail).
    struct LongList {
        std::string path;
        size_t count = 0;
        size_t most = 0;
    };
    /// The first list, at any depth, that is longer than `most` gives for its path. Its cost is linear in the answer,
    /// and a list found too long is not looked into.
    std::optional<LongList> FindLongList(const std::function<size_t(std::string_view path)>& most) const;

    /// "returncode", where 1 is success.
    int32_t ReturnCode() const { return Int("returncode"); }
    bool Succeeded() const { return ReturnCode() == 1; }
    /// A number, or a text of digits.
    int32_t Int(std::string_view key, int32_t fallback = 0) const;
    int64_t Long(std::string_view key, int64_t fallback = 0) const;
    bool Bool(std::string_view key) const;
    /// A text, or the JSON of anything else.
    std::string Text(std::string_view key) const;
    WebReply Object(std::string_view key) const;

    /// One member as a record or list. Nothing when it is absent, or does not fit, which is logged.
    template <class T>
    std::optional<T> Read(std::string_view key) const {
        return ReadAs<T>(Find(key));
    }
    /// The whole object as a record.
    template <class T>
    std::optional<T> As() const {
        return ReadAs<T>(object);
    }

    /// For the log: the JSON with passwords, tokens and sign-in ids masked.
    std::string ToString() const;

private:
    explicit WebReply(JsonValue object) : object(std::move(object)) {}

    JsonValue Find(std::string_view key) const;
    static bool Fill(const JsonValue& node, const ValueType& type, void* value);

    template <class T>
    static std::optional<T> ReadAs(const JsonValue& node) {
        T value{};
        return node && Fill(node, *kValueType<T>, &value) ? std::optional<T>(std::move(value)) : std::nullopt;
    }

    JsonValue object;
};

/// What a log shows in place of a credential.
constexpr std::string_view kMasked = "***";

} // namespace Network
