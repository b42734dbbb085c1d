#pragma once

// Private to the JSON reader and JsonValue: the parser's tape, which both walk.

#include "engine/reflect/ValueType.h"

#include <simdjson.h>

#include <bit>
#include <type_traits>

namespace JsonTape {

using simdjson::dom::element;
using simdjson::internal::tape_ref;

// Records, lists and whole numbers are read straight from the tape, whose walk costs a few loads a value; the
// library's own accessors check every step again. A value of the other kinds goes through them.
static_assert(sizeof(element) == sizeof(tape_ref) && std::is_trivially_copyable_v<element> &&
              std::is_trivially_copyable_v<tape_ref>);

inline element ToElement(tape_ref json) {
    return std::bit_cast<element>(json);
}

inline tape_ref ToTape(element json) {
    return std::bit_cast<tape_ref>(json);
}

/// As JsonReader::Read, from a value of a document. Throws JsonError.
void Read(tape_ref json, const ValueType& type, void* value);

} // namespace JsonTape
