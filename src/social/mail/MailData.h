#pragma once

#include "engine/Prelude.h"
#include "engine/base/DateTime.h"
#include "protocol/state/player/ItemData.h"

/// One mail as the web API's "loadmail" sends it; the keys are the field names.
struct MailData {
    /// The addressee; not read.
    uint32_t playerid = 0;
    /// Sent back to receive the mail.
    uint32_t mailid = 0;
    /// 0 until it is received.
    int32_t state = 0;
    SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> itemData;
    /// 0, or the number of a title key "IG_string_szText_" + number, which the detail dialog prefers.
    int32_t titleid = 0;
    std::string title;
    std::string description;
    std::string nickname;
    uint32_t senderid = 0;
    DateTime expiretime;
    /// 1 or 2: the mail never expires.
    int32_t infinite = 0;
    /// 0, or the key of the post row that locks it until a zone is reached.
    uint32_t stageid = 0;
    int32_t zoneid = 0;
    int32_t priority = 0;

    bool IsReceived() const { return state != 0; }
    bool IsInfinite() const { return infinite == 1 || infinite == 2; }

    RECORD(MailData, FIELDS(playerid, mailid, state, itemData, titleid, title, description, nickname, senderid,
                            expiretime, infinite, stageid, zoneid, priority));
};

/// The rules of the mailbox that need no window: the order, the locks, the red dot and the remaining time.
namespace MailRules {

/// Ascending on the state itself (so 0, not received, comes before the received ones), then on priority, infinite,
/// zone, expiry (earliest first), post id and mail id.
bool Before(const MailData& a, const MailData& b);
void Sort(std::vector<MailData>& mails);

/// The post row exists and the player's best zone is still below its condition.
bool IsLocked(uint32_t stageid, uint32_t maxZone);
/// Not received, and either without a lock or with a post row whose condition is reached.
bool IsReceivable(const MailData& mail, uint32_t maxZone);
bool AnyReceivable(const std::vector<MailData>& mails, uint32_t maxZone);

/// The red dot's scan, in reply order: whether a mail lights it. The locked ones met on the way are appended to
/// `limitedStage`; a mail whose post row is missing or has no condition neither lights it nor counts as locked.
bool ScanBadge(const std::vector<MailData>& mails, uint32_t maxZone, std::vector<uint32_t>& limitedStage);

/// "UI_mail_String4" with days and hours, "UI_mail_String5" with hours, or "UI_mail_String10" with minutes.
std::string RemainingTime(TimeSpan span);

} // namespace MailRules
