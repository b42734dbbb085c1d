#pragma once

#include <string>
#include <string_view>

namespace Device {

/// What an outside service may know this device by, in place of UniqueId(), which signs the player in: 32
/// hexadecimal digits, the same in every run and different for each purpose ("attribution user", "wallet device").
/// It is a keyed hash of UniqueId(), whose key is made once for the data folder and never leaves it, so that nobody
/// can work back to the id. Main thread only.
std::string PseudonymousId(std::string_view purpose);

} // namespace Device
