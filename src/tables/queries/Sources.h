#pragma once

#include "tables/TableManager.h"

namespace Zelqor::Struct {
struct _USER_DATA;
}

/// Where the queries read from.
namespace QuerySources {

inline TableManager& Tables() {
    return TableManager::instance();
}

/// Never null: before the log-in, a player who has nothing.
Shared<Zelqor::Struct::_USER_DATA> Player();

/// The key of a row that belongs to one level of something. Wide, so that no id from outside can overflow it.
constexpr int64_t LevelKey(int64_t id, int64_t level, int64_t levelsPerId = 100) {
    return id * levelsPerId + level;
}

} // namespace QuerySources
