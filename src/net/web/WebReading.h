#pragma once

#include "engine/Prelude.h"
#include "net/web/WebReply.h"

#include <thread>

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

class WebReader;

/// A web answer parsed, and every list in it counted, on a thread of its own, so that no answer, however large or
/// strange, holds up a frame. A task awaits it (`co_await reading`); one that is dropped first is finished and
/// forgotten.
class WebReading {
public:
    WebReading(std::string body, WebLists lists);
    /// Read by that reader rather than the game's own.
    WebReading(std::string body, WebLists lists, WebReader& reader);
    WebReading(const WebReading&) = delete;
    WebReading& operator=(const WebReading&) = delete;
    ~WebReading();

    bool IsDone() const;
    /// Once done: none unless the body is a JSON object.
    WebReply Reply() const;
    /// Once done: which list was too long, or empty. The reply then holds no more than the answer's "returncode".
    std::string Refusal() const;

    /// What the reading thread works on.
    struct Job;

private:
    std::shared_ptr<Job> job;
};

/// The thread that reads the answers, in the order they came. It sleeps while there are none, and once it is told to
/// end it reads no more of them, so that quitting never waits for a queue of long answers.
class WebReader {
public:
    WebReader();
    WebReader(const WebReader&) = delete;
    WebReader& operator=(const WebReader&) = delete;
    ~WebReader();

    /// The game's own, which ends with the program.
    static WebReader& Instance();

    void Add(std::shared_ptr<WebReading::Job> job);

private:
    struct Queue;

    void Run(const std::stop_token& stop);

    std::unique_ptr<Queue> queue;
    /// Stopped and joined before the queue goes.
    std::jthread thread;
};

} // namespace Network
