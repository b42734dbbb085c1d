#pragma once

#include "engine/Prelude.h"

namespace Zelqor::Struct {
struct _USER_DATA;
}

/// The player's record, for rows that judge it. Before the log-in it is that of someone who has nothing.
const Zelqor::Struct::_USER_DATA& CurrentPlayer();

int64_t CurrentPlayerLevel();
