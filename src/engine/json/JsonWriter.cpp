/*
 * Writes reflected values as compact JSON by appending to a single string. Both entry points make
 * a Writer, which picks a form by the kind of the type and calls itself for record fields, list
 * elements and the content of nullables. Strings and field names go through the same escaping, and
 * whatever has no value becomes null. A type without a JSON form throws, and the text written so
 * far is lost with the Writer.
 */
#include "engine/base/text/Utf.h"
#include "engine/json/Json.h"

#include <fmt/format.h>

#include <cmath>

namespace {

class Writer {
public:
    void Write(const ValueType& type, const void* value) {
        switch (type.kind) {
        case ValueKind::Bool: out += *static_cast<const bool*>(value) ? "true" : "false"; break;
        // The cast keeps large values from printing as negative: 64 set bits give
        // 18446744073709551615, not -1.
        case ValueKind::Unsigned: out += std::to_string(static_cast<uint64_t>(LoadInteger(type, value))); break;
        // Characters and enums are written as their numbers, not as text or names.
        case ValueKind::Signed:
        case ValueKind::Char16:
        case ValueKind::Enum: out += std::to_string(LoadInteger(type, value)); break;
        // Each width is formatted as its own type, so that the float 0.1f gives 0.1. Widened to
        // double first, it would give 0.10000000149011612.
        case ValueKind::Real:
            type.size == sizeof(float) ? Real(*static_cast<const float*>(value))
                                       : Real(*static_cast<const double*>(value));
            break;
        case ValueKind::String: Text(*static_cast<const std::string*>(value)); break;
        // This text goes in as it stands, without quotes or escapes, so it has to be valid JSON
        // already. Empty text becomes null.
        case ValueKind::Json: Raw(static_cast<const RawJson*>(value)->text); break;
        case ValueKind::Textual: Text(type.print(value)); break;
        case ValueKind::Record: Write(type.record(), value); break;
        // A negative count marks a value that is absent, which Raw({}) writes as null. Otherwise
        // the content is element 0, written with no wrapper around it.
        case ValueKind::Nullable:
            type.count(value) < 0 ? Raw({}) : Write(*type.element, ElementAt(type, value, 0));
            break;
        // A negative count gives null, while a count of 0 gives [].
        case ValueKind::List: type.count(value) < 0 ? Raw({}) : List(type, value); break;
        default: throw JsonError("A field's type has no JSON form");
        }
    }

    void Write(const TypeInfo& type, const void* record) {
        out += '{';
        for (const TypeInfo::Field& field : type.Fields()) {
            // Comparing addresses finds the first field, which takes no comma before it. This
            // needs `field` to be a reference into the array and not a copy.
            if (&field != type.Fields().data())
                out += ',';
            Text(field.Name());
            out += ':';
            Write(field.Type(), field.Address(record));
        }
        out += '}';
    }

    std::string out;

private:
    void Raw(std::string_view json) { out += json.empty() ? "null" : json; }

    /// JSON has no infinity and no NaN.
    void Real(auto number) { Raw(std::isfinite(number) ? fmt::to_string(number) : std::string()); }

    void List(const ValueType& type, const void* list) {
        out += '[';
        for (ptrdiff_t i = 0, count = type.count(list); i < count; ++i) {
            if (i > 0)
                out += ',';
            Write(*type.element, ElementAt(type, list, i));
        }
        out += ']';
    }

    // Works by code point, not by byte. Utf::Next moves `offset` forward, which is what ends the
    // loop.
    void Text(std::string_view text) {
        out += '"';
        for (size_t offset = 0; offset < text.size();) {
            switch (const char32_t c = Utf::Next(text, offset)) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < ' ')
                    out += fmt::format("\\u{:04x}", uint32_t{c});
                else
                    Utf::Append(out, c);
            }
        }
        out += '"';
    }
};

} // namespace

std::string Json::Write(const ValueType& type, const void* value) {
    Writer writer;
    writer.Write(type, value);
    // A member of a local is not moved from implicitly, so without std::move the whole text would
    // be copied.
    return std::move(writer.out);
}

std::string Json::Write(const TypeInfo& type, const void* record) {
    Writer writer;
    writer.Write(type, record);
    return std::move(writer.out);
}
