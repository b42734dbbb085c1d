#pragma once

#include "engine/Prelude.h"

namespace Zelqor::Struct {

/// A moment on the server's clock.
struct _DATETIME {
    int32_t nDate = 0; ///< yyyyMMdd; 0 when unset.
    int32_t nTime = 0; ///< HHmmss, without leading zeros.

    /// False, leaving `dateTime` alone, when the digits form no date.
    bool TryDateTime(DateTime& dateTime) const;
    Shared<_DATETIME> Clone() const;
    /// False for a missing record.
    bool IsEquals(const Shared<_DATETIME>& other) const;
    std::string ToString() const;

    RECORD(_DATETIME, FIELDS(nDate, nTime));
};

} // namespace Zelqor::Struct
