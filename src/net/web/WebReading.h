#pragma once

#include "engine/Prelude.h"
#include "net/web/WebReply.h"

namespace Network {

/// The most entries that a list of an answer may hold: what the window that shows it can hold. A longer one fails the
/// request. `member` is the list's path: a member of the answer, of one of its members ("data.items") or of the entries
/// of a list ("mails.itemData", the items of each mail).
struct WebList {
    std::string member;
    size_t most = 0;
};
using WebLists = std::vector<WebList>;

/// What any list of any answer may hold unless its request names another bound for it: more than any window shows, and
/// few enough that reading and showing them all costs no long frame.
constexpr size_t kMostInAWebList = 1000;

/// A web answer parsed, and every list in it counted, on a thread of its own, so that no answer, however large or
/// strange, holds up a frame. A task awaits it (`co_await reading`); one that is dropped first is finished and
/// forgotten.
class WebReading {
public:
    WebReading(std::string body, WebLists lists);
    WebReading(const WebReading&) = delete;
    WebReading& operator=(const WebReading&) = delete;
    ~WebReading();

    bool IsDone() const;
    /// Once done: none unless the body is a JSON object.
    WebReply Reply() const;
    /// Once done: which list was too long, or empty. The reply is none then.
    std::string Refusal() const;

    /// What the reading thread works on.
    struct Job;

private:
    std::shared_ptr<Job> job;
};

} // namespace Network
