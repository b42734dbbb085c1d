#include "hostile/HostileRecords.h"

#include <charconv>
#include <limits>

namespace Hostile {
namespace {

constexpr int kMaxDepth = 5;
constexpr int kListLength = 3;
constexpr int kRecordListLength = 2;
constexpr int kLongList = 300;

constexpr Kinds Bit(Kind kind) {
    return static_cast<Kinds>(1U << static_cast<unsigned>(kind));
}

constexpr Kinds kNumberKinds = Bit(Kind::Null) | Bit(Kind::Negative) | Bit(Kind::Zero) | Bit(Kind::Huge);

std::string Exact(double number) {
    char digits[32];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return {digits, end};
}

void Quote(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

constexpr size_t kMaxSamples = 48;

void Keep(std::vector<std::string>& kept, std::string value) {
    if (kept.size() < kMaxSamples && std::ranges::find(kept, value) == kept.end())
        kept.push_back(std::move(value));
}

uint64_t Mix(uint64_t seed, int32_t site) {
    uint64_t value = seed ^ (static_cast<uint64_t>(site) + 1) * 0x9E3779B97F4A7C15;
    value ^= value >> 31;
    value *= 0xBF58476D1CE4E5B9;
    return value ^ (value >> 29);
}

class Writer {
public:
    Writer(const Plan& plan, std::vector<Site>* sites, const Samples* samples, uint64_t seed)
        : plan(plan), sites(sites), samples(samples), seed(seed) {}

    void Record(const TypeInfo& type, std::string_view path, int depth, bool top) {
        out += '{';
        bool first = true;
        if (top) {
            out += "\"nID\":" + std::to_string(id);
            first = false;
        }
        for (const TypeInfo::Field& field : type.Fields()) {
            if (top && Strings::EqualsIgnoreCase(field.Name(), "nID"))
                continue;
            const std::string at = path.empty() ? std::string(field.Name()) : Format("{0}.{1}", path, field.Name());
            const size_t rollback = out.size();
            out += first ? "" : ",";
            Quote(out, field.Name());
            out += ':';
            key = field.Name();
            if (Value(field.Type(), at, depth, true))
                first = false;
            else
                out.resize(rollback);
        }
        out += '}';
    }

    int32_t id = 0;
    std::string out;

private:
    /// Gives false when the member is to be left out.
    bool Value(const ValueType& type, const std::string& path, int depth, bool member) {
        Kinds fits = Fits(type, depth);
        if (member)
            fits |= Bit(Kind::Absent);
        const Site site{next++, fits, path};
        if (sites)
            sites->push_back(site);
        std::optional<Kind> kind = plan ? plan(site) : std::nullopt;
        if (kind && !(fits & Bit(*kind)))
            kind.reset();
        if (kind == Kind::Absent)
            return false;
        Write(type, kind, path, depth);
        return true;
    }

    static bool IsSigned(const ValueType& type) {
        if (type.kind != ValueKind::Enum)
            return type.kind == ValueKind::Signed;
        void* probe = type.create();
        const bool holdsNegative = StoreInteger(type, probe, -1);
        type.destroy(probe);
        return holdsNegative;
    }

    static Kinds Fits(const ValueType& type, int depth) {
        switch (type.kind) {
        case ValueKind::Bool: return Bit(Kind::Null) | Bit(Kind::Zero);
        case ValueKind::Signed:
        case ValueKind::Real: return kNumberKinds;
        // An unsigned number can't be negative, which would only drop the record whole, as a null does already.
        case ValueKind::Unsigned: return kNumberKinds & ~Bit(Kind::Negative);
        case ValueKind::Enum: return IsSigned(type) ? kNumberKinds : kNumberKinds & ~Bit(Kind::Negative);
        case ValueKind::String: return kNumberKinds | Bit(Kind::Empty);
        case ValueKind::Json:
        case ValueKind::Textual:
        case ValueKind::Char16: return Bit(Kind::Null) | Bit(Kind::Empty);
        case ValueKind::Record: return depth < kMaxDepth ? Bit(Kind::Null) | Bit(Kind::Empty) : 0;
        case ValueKind::Nullable: return static_cast<Kinds>(Bit(Kind::Null) | Fits(*type.element, depth));
        case ValueKind::List:
            return depth < kMaxDepth ? Bit(Kind::Null) | Bit(Kind::Empty) | Bit(Kind::Short) | Bit(Kind::Huge) : 0;
        default: return 0;
        }
    }

    void Write(const ValueType& type, std::optional<Kind> kind, const std::string& path, int depth) {
        if (kind == Kind::Null) {
            out += "null";
            return;
        }
        const bool odd = next % 2 == 1;
        switch (type.kind) {
        case ValueKind::Bool: out += kind == Kind::Zero ? "false" : "true"; return;
        case ValueKind::Signed:
        case ValueKind::Enum:
        case ValueKind::Unsigned: Integer(type, kind, odd); return;
        case ValueKind::Real: Real(type, kind, odd); return;
        case ValueKind::String: Text(kind, odd); return;
        case ValueKind::Json: out += "{}"; return;
        case ValueKind::Char16: out += kind == Kind::Empty ? "\"\"" : "\"a\""; return;
        case ValueKind::Textual: {
            if (kind == Kind::Empty || !type.create) {
                out += "\"\"";
                return;
            }
            void* blank = type.create();
            Quote(out, type.print(blank));
            type.destroy(blank);
            return;
        }
        case ValueKind::Record:
            if (kind == Kind::Empty || depth >= kMaxDepth)
                out += "{}";
            else
                Record(type.record(), path, depth + 1, false);
            return;
        case ValueKind::Nullable:
            if (type.element->kind == ValueKind::Record && depth >= kMaxDepth)
                out += "null";
            else
                Write(*type.element, kind, path, depth);
            return;
        case ValueKind::List: List(type, kind, path, depth); return;
        default: out += "null"; return;
        }
    }

    void List(const ValueType& type, std::optional<Kind> kind, const std::string& path, int depth) {
        const ValueType& element = *type.element;
        const bool scalar =
            element.kind != ValueKind::Record && element.kind != ValueKind::Nullable && element.kind != ValueKind::List;
        const std::string_view listKey = key;
        int count = type.resize ? (scalar ? kListLength : kRecordListLength) : static_cast<int>(FixedLength(type));
        if (const std::optional<size_t> known = samples ? samples->Length(listKey) : std::nullopt;
            known && type.resize && scalar)
            count = static_cast<int>(std::min<size_t>(*known, 400));
        if (depth >= kMaxDepth || kind == Kind::Empty)
            count = 0;
        else if (kind == Kind::Short)
            count = std::min(count, 1);
        else if (kind == Kind::Huge && scalar)
            count = std::max(count, kLongList);
        out += '[';
        for (int i = 0; i < count; ++i) {
            out += i ? "," : "";
            key = listKey;
            Value(element, Format("{0}[{1}]", path, i), depth + 1, false);
        }
        out += ']';
    }

    static ptrdiff_t FixedLength(const ValueType& type) {
        void* blank = type.create();
        const ptrdiff_t count = type.count(blank);
        type.destroy(blank);
        return count;
    }

    void Integer(const ValueType& type, std::optional<Kind> kind, bool odd) {
        const int bits = static_cast<int>(type.size) * 8;
        const bool isSigned = IsSigned(type);
        if (kind == Kind::Zero) {
            out += "0";
        } else if (kind == Kind::Negative) {
            if (odd)
                out += "-1";
            else
                out += bits >= 64 ? std::to_string(std::numeric_limits<int64_t>::min())
                                  : std::to_string(-(int64_t{1} << (bits - 1)));
        } else if (kind == Kind::Huge) {
            if (!isSigned && bits >= 64)
                out += std::to_string(std::numeric_limits<uint64_t>::max());
            else if (bits >= 64)
                out += std::to_string(std::numeric_limits<int64_t>::max());
            else
                out += std::to_string(isSigned ? (int64_t{1} << (bits - 1)) - 1 : (int64_t{1} << bits) - 1);
        } else {
            out += Sampled(&Samples::Number).value_or("1");
        }
    }

    std::optional<std::string> Sampled(std::optional<std::string> (Samples::*pick)(std::string_view, uint64_t) const) {
        return samples ? (samples->*pick)(key, Mix(seed, next)) : std::nullopt;
    }

    void Real(const ValueType& type, std::optional<Kind> kind, bool odd) {
        const double largest =
            type.size == 4 ? double{std::numeric_limits<float>::max()} : std::numeric_limits<double>::max();
        if (kind == Kind::Zero)
            out += "0";
        else if (kind == Kind::Negative)
            out += odd ? "-1" : Exact(-largest);
        else if (kind == Kind::Huge)
            out += odd ? Exact(largest) : "1e30";
        else
            out += Sampled(&Samples::Number).value_or("1.5");
    }

    void Text(std::optional<Kind> kind, bool odd) {
        if (kind == Kind::Empty)
            out += "\"\"";
        else if (kind == Kind::Zero)
            out += "\"0\"";
        else if (kind == Kind::Negative)
            out += odd ? "\"-1\"" : "\"-99999999999999999999\"";
        else if (kind == Kind::Huge)
            out += '"' + std::string(odd ? 40 : 4000, '9') + '"';
        else if (const std::optional<std::string> text = Sampled(&Samples::Text))
            Quote(out, *text);
        else
            out += "\"1\"";
    }

    const Plan& plan;
    std::vector<Site>* sites;
    const Samples* samples;
    uint64_t seed;
    int32_t next = 0;
    std::string_view key;
};

} // namespace

std::string_view Name(Kind kind) {
    static constexpr std::string_view kNames[] = {"absent", "null", "empty", "short", "negative", "zero", "huge"};
    return kNames[static_cast<size_t>(kind)];
}

void Samples::Learn(const TypeInfo& type, const void* record) {
    for (const TypeInfo::Field& field : type.Fields())
        LearnValue(field.Type(), field.Address(record), std::string(field.Name()), 0);
}

void Samples::LearnValue(const ValueType& type, const void* value, const std::string& key, int depth) {
    switch (type.kind) {
    case ValueKind::Signed:
    case ValueKind::Enum: Keep(numbers[key], std::to_string(LoadInteger(type, value))); return;
    case ValueKind::Unsigned:
        Keep(numbers[key], std::to_string(static_cast<uint64_t>(LoadInteger(type, value))));
        return;
    case ValueKind::Real:
        Keep(numbers[key],
             Exact(type.size == 4 ? double{*static_cast<const float*>(value)} : *static_cast<const double*>(value)));
        return;
    case ValueKind::String: Keep(texts[key], *static_cast<const std::string*>(value)); return;
    case ValueKind::Record:
        if (depth < kMaxDepth)
            for (const TypeInfo::Field& field : type.record().Fields())
                LearnValue(field.Type(), field.Address(value), std::string(field.Name()), depth + 1);
        return;
    case ValueKind::Nullable:
    case ValueKind::List: {
        const ptrdiff_t count = type.count(value);
        if (type.kind == ValueKind::List && count >= 0)
            lengths[key] = std::max(lengths[key], static_cast<size_t>(count));
        for (ptrdiff_t i = 0; i < std::min<ptrdiff_t>(count, 64); ++i)
            LearnValue(*type.element, ElementAt(type, value, static_cast<size_t>(i)), key, depth + 1);
        return;
    }
    default: return;
    }
}

std::optional<std::string> Samples::Number(std::string_view key, uint64_t draw) const {
    const auto found = numbers.find(key);
    if (found == numbers.end() || found->second.empty())
        return std::nullopt;
    return found->second[draw % found->second.size()];
}

std::optional<std::string> Samples::Text(std::string_view key, uint64_t draw) const {
    const auto found = texts.find(key);
    if (found == texts.end() || found->second.empty())
        return std::nullopt;
    return found->second[draw % found->second.size()];
}

std::optional<size_t> Samples::Length(std::string_view key) const {
    const auto found = lengths.find(key);
    return found == lengths.end() ? std::nullopt : std::optional(found->second);
}

std::string Compose(int32_t id, const TypeInfo& type, const Plan& plan, const Samples* samples, uint64_t seed) {
    Writer writer(plan, nullptr, samples, seed);
    writer.id = id;
    writer.Record(type, "", 0, true);
    return std::move(writer.out);
}

std::vector<Site> Sites(int32_t id, const TypeInfo& type, const Samples* samples, uint64_t seed) {
    std::vector<Site> sites;
    const Plan none;
    Writer writer(none, &sites, samples, seed);
    writer.id = id;
    writer.Record(type, "", 0, true);
    return sites;
}

} // namespace Hostile
