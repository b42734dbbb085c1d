/*
 * Orders mails and decides which can be received, which are locked and which light the red dot,
 * with no state of its own. Each answer comes from the mail, the player's best zone passed in and
 * the post row that PostOf looks up. A mail whose post row is missing is neither locked nor
 * receivable.
 */
#include "social/mail/MailData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"

#include <tuple>

namespace MailRules {

namespace {

Shared<_TABLE_POST> PostOf(uint32_t stageid) {
    return TableManager::instance().mTablePost.Find(stageid);
}

} // namespace

bool Before(const MailData& a, const MailData& b) {
    // The mail id comes last because the sort is not stable: mails with different ids never tie,
    // so the order stays the same between calls. An unread mail of priority 5 still precedes a
    // received one of priority 0.
    const auto key = [](const MailData& mail) {
        return std::tuple(mail.state, mail.priority, mail.infinite, mail.zoneid, mail.expiretime, mail.stageid,
                          mail.mailid);
    };
    return key(a) < key(b);
}

void Sort(std::vector<MailData>& mails) {
    std::ranges::sort(mails, Before);
}

bool IsLocked(uint32_t stageid, uint32_t maxZone) {
    if (stageid == 0)
        return false;
    const auto post = PostOf(stageid);
    return post && maxZone < post->dwConditionDetail;
}

bool IsReceivable(const MailData& mail, uint32_t maxZone) {
    if (mail.IsReceived())
        return false;
    if (mail.stageid == 0)
        return true;
    const auto post = PostOf(mail.stageid);
    return post && maxZone >= post->dwConditionDetail;
}

bool AnyReceivable(const std::vector<MailData>& mails, uint32_t maxZone) {
    return std::ranges::any_of(mails, [maxZone](const MailData& mail) { return IsReceivable(mail, maxZone); });
}

// The scan stops at the first mail that lights the dot, so `limitedStage` holds just the locked
// ones before it. With best zone 30 and conditions 40, 20 and 50, the first is appended, the
// second returns true and the third is not looked at. The vector is not cleared here.
bool ScanBadge(const std::vector<MailData>& mails, uint32_t maxZone, std::vector<uint32_t>& limitedStage) {
    for (const MailData& mail : mails) {
        if (mail.IsReceived())
            continue;
        if (mail.stageid == 0)
            return true;
        const auto post = PostOf(mail.stageid);
        if (!post || post->dwConditionDetail == 0)
            continue;
        if (maxZone < post->dwConditionDetail) {
            limitedStage.push_back(mail.stageid);
            continue;
        }
        return true;
    }
    return false;
}

std::string RemainingTime(TimeSpan span) {
    // An expired mail, which the server still lists until it refuses it, shows no time rather than a negative one.
    if (span < TimeSpan())
        span = TimeSpan();
    // The largest unit that is not zero picks the text, and smaller ones may be dropped: 1 day, 3
    // hours and 20 minutes shows 1 and 3.
    if (span.Days() != 0)
        return Localize("UI_mail_String4", span.Days(), span.Hours());
    if (span.Hours() != 0)
        return Localize("UI_mail_String5", span.Hours());
    return Localize("UI_mail_String10", span.Minutes());
}

} // namespace MailRules
