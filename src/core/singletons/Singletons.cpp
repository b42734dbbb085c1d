/*
 * Turns a C++ type's readable name into dotted form: A::B becomes A.B.
 */
#include "core/singletons/Singletons.h"

#include "engine/base/Errors.h"
#include "engine/base/text/Strings.h"

std::string Singletons::FullName(const std::type_info& type) {
    return Strings::Replace(ReadableName(type), "::", ".");
}
