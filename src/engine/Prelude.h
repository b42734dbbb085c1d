#pragma once

// The vocabulary that nearly every file uses. It is precompiled: a change here rebuilds everything.

#include "engine/base/DateTime.h"
#include "engine/base/Integers.h"
#include "engine/base/Log.h"
#include "engine/base/events/Callback.h"
#include "engine/base/events/Hook.h"
#include "engine/base/handles/Ref.h"
#include "engine/base/handles/Shared.h"
#include "engine/base/handles/SharedList.h"
#include "engine/base/text/Format.h"
#include "engine/base/text/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
