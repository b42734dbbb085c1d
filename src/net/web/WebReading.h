#pragma once

#include "engine/Prelude.h"
#include "net/web/WebReply.h"

namespace Network {

/// The most entries that a list of an answer may hold: what the window that shows it can hold. A longer one fails the
/// request. `member` is a member of the answer, or of one of its members ("data.items").
struct WebList {
    std::string member;
    size_t most = 0;
};
using WebLists = std::vector<WebList>;

/// A web answer parsed, and its lists counted, on a thread of its own, so that no answer, however large or strange,
/// holds up a frame. A task awaits it (`co_await reading`); one that is dropped first is finished and forgotten.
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
