/*
 * Wraps a parsed JSON object so that callers can read members without checking their type first.
 * The getters by key go through Find(), which makes null and absent the same, and then give a
 * fallback or nothing for a value of the wrong kind. Two recursive walks cover the whole tree: one
 * writes it for the log with secrets masked, the other looks for a list over its bound.
 */
#include "net/web/WebReply.h"

#include "engine/json/Json.h"

namespace Network {
namespace {

// Compared whole with the lower-cased key, so an entry here has to be in lower case.
constexpr std::string_view kSecretKeys[] = {"account", "otp", "password", "qid", "deviceid"};

bool IsSecret(std::string_view key) {
    const std::string lower = Strings::ToLower(key);
    return std::ranges::count(kSecretKeys, lower) > 0 || lower.ends_with("token");
}

void WriteMasked(const JsonValue& value, std::string& out) {
    switch (value.GetKind()) {
    case JsonValue::Kind::Object: {
        out += '{';
        for (bool first = true; const auto& [key, member] : value.Members()) {
            out += std::exchange(first, false) ? "" : ",";
            out += Json::Write(std::string(key)) + ':';
            // The key alone decides, so even an object or list under a secret key shrinks to the
            // one mask.
            if (IsSecret(key))
                out += Json::Write(std::string(kMasked));
            else
                WriteMasked(member, out);
        }
        out += '}';
        break;
    }
    case JsonValue::Kind::Array:
        out += '[';
        for (bool first = true; const JsonValue& entry : value.Elements()) {
            out += std::exchange(first, false) ? "" : ",";
            WriteMasked(entry, out);
        }
        out += ']';
        break;
    default: out += value.ToJson();
    }
}

using Bound = std::function<size_t(std::string_view path)>;

// `path` is one buffer shared by the whole walk, and a call that finds nothing leaves it as it
// was. For {"mails":[{"itemData":[]}]} the bounds asked for are those of "mails" and then
// "mails.itemData", as entries of a list add no step.
std::optional<WebReply::LongList> FindLongList(const JsonValue& value, std::string& path, const Bound& most) {
    if (value.IsArray()) {
        if (const size_t count = value.Size(), bound = most(path); count > bound)
            return WebReply::LongList{path, count, bound};
        for (const JsonValue& entry : value.Elements())
            if (auto found = FindLongList(entry, path, most))
                return found;
    } else if (value.IsObject()) {
        const size_t length = path.size();
        for (const auto& [key, member] : value.Members()) {
            // Plain values hold no list, so no path is built for them.
            if (!member.IsArray() && !member.IsObject())
                continue;
            path.resize(length);
            path += length ? "." : "";
            path += key;
            if (auto found = FindLongList(member, path, most))
                return found;
        }
        // Without this, the next entry of an enclosing list would start from the last member's
        // path and ask for "mails.itemData.itemData".
        path.resize(length);
    }
    return std::nullopt;
}

} // namespace

WebReply WebReply::Parse(std::string_view text) {
    JsonValue parsed = JsonValue::Parse(text);
    return parsed.IsObject() ? WebReply(std::move(parsed)) : WebReply();
}

JsonValue WebReply::Find(std::string_view key) const {
    JsonValue member = object.Member(key);
    return member.GetKind() == JsonValue::Kind::Null ? JsonValue() : member;
}

bool WebReply::IsBlank(std::string_view key) const {
    const JsonValue member = Find(key);
    // A member that is not a text yields no string, which differs from an empty one, so the number
    // 0 is not blank.
    return !member || member.String() == std::string_view();
}

std::optional<size_t> WebReply::Count(std::string_view key) const {
    const JsonValue member = Find(key);
    return member.IsArray() ? std::optional(member.Size()) : std::nullopt;
}

std::optional<WebReply::LongList> WebReply::FindLongList(const Bound& most) const {
    std::string path;
    return object ? Network::FindLongList(object, path, most) : std::nullopt;
}

int32_t WebReply::Int(std::string_view key, int32_t fallback) const {
    // A number outside 32 bits gives the fallback rather than a wrapped value: 3000000000 reads as
    // 0 by default.
    const int64_t number = Long(key, int64_t{fallback});
    return std::in_range<int32_t>(number) ? static_cast<int32_t>(number) : fallback;
}

int64_t WebReply::Long(std::string_view key, int64_t fallback) const {
    const JsonValue node = Find(key);
    if (const std::optional<int64_t> number = node.Integer())
        return *number;
    // Servers may send numbers as text, so "42" reads as 42; a text that does not parse gives the
    // fallback.
    const std::optional<std::string_view> digits = node.String();
    return digits ? Strings::Parse<int64_t>(*digits).value_or(fallback) : fallback;
}

bool WebReply::Bool(std::string_view key) const {
    const JsonValue node = Find(key);
    const std::optional<std::string_view> text = node.String();
    // A real boolean wins; otherwise the text "true" in any case counts as true.
    return node.Boolean().value_or(text && Strings::EqualsIgnoreCase(*text, "true"));
}

std::string WebReply::Text(std::string_view key) const {
    const JsonValue node = Find(key);
    // A text comes back without its JSON quotes, while the number 5 comes back as "5".
    if (const std::optional<std::string_view> text = node.String())
        return std::string(*text);
    return node.ToJson();
}

WebReply WebReply::Object(std::string_view key) const {
    JsonValue node = Find(key);
    return node.IsObject() ? WebReply(std::move(node)) : WebReply();
}

// Turns the exception of a misfit into false. The value may be partly filled by then, so ReadAs()
// discards it.
bool WebReply::Fill(const JsonValue& node, const ValueType& type, void* value) {
    try {
        node.Read(type, value);
        return true;
    } catch (const JsonError& error) {
        Log::Error("A web reply does not fit its record: {0}", error.what());
        return false;
    }
}

std::string WebReply::ToString() const {
    std::string text;
    if (object)
        WriteMasked(object, text);
    return text;
}

} // namespace Network
