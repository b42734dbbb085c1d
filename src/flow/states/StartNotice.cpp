/*
 * Decides whether a notice is shown now on this platform, by its dates and flag.
 */
#include "flow/states/StartNotice.h"

bool StartNotice::IsValid() const {
    const DateTime now = Time::LocalNow();
    // Both bounds are exclusive. A malformed date becomes `now`, which fails the strict comparison
    // and hides the notice.
    const bool isRunning = start().value_or(now) < now && now < end().value_or(now);
    return isRunning && (flag == Flag::All || flag == Flag::Android);
}
