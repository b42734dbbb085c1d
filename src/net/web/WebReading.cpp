/*
 * Hands the body of an answer, as a shared Job, to one reader thread, which parses it, checks its
 * lists and stores the outcome for whoever polls the WebReading. The constructor queues the job,
 * and Run() takes jobs from the front, one at a time. The reading and the queue share ownership,
 * so either may let go first. The queue's lock guards the deque and the job's lock the result.
 */
#include "net/web/WebReading.h"

#include "engine/base/events/PendingWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Network {

struct WebReading::Job {
    Job(std::string body, WebLists lists) : body(std::move(body)), lists(std::move(lists)) {}

    // Parses and checks before it takes the lock, so that IsDone() never waits for a long parse.
    // Check() has to come before the move, which empties `parsed`.
    void Run() {
        WebReply parsed = WebReply::Parse(body);
        // The text may be large, and the parse holds all that is needed of it.
        std::string().swap(body);
        std::string refused = Check(parsed);
        const std::scoped_lock lock(mutex);
        reply = refused.empty() ? std::move(parsed) : CodeOf(parsed);
        refusal = std::move(refused);
        pending.reset();
    }

    /// What a refused answer keeps: its "returncode" alone, which the region rule screens before all else.
    static WebReply CodeOf(const WebReply& parsed) {
        // Parsing a fresh text drops every other member. A code sent as the text "7" comes out as
        // the number 7, and an answer without a code becomes none.
        return parsed.Has("returncode") ? WebReply::Parse(Format(R"({{"returncode":{0}}})", parsed.ReturnCode()))
                                        : WebReply();
    }

    std::string Check(const WebReply& parsed) const {
        const std::optional<WebReply::LongList> found = parsed.FindLongList([this](std::string_view path) {
            // The path must match exactly. A named bound replaces the general one even when it is
            // larger: with {"mails", 2000}, 1500 mails pass, while 1001 entries of an unnamed list
            // do not.
            const auto named = std::ranges::find(lists, path, &WebList::member);
            return named == lists.end() ? kMostInAWebList : named->most;
        });
        if (!found)
            return {};
        return Format("\"{0}\" holds {1} entries, more than the {2} that are shown", found->path, found->count,
                      found->most);
    }

    std::string body;
    const WebLists lists;
    mutable std::mutex mutex;
    WebReply reply;
    std::string refusal;
    /// Reset once the result is in, under the lock.
    std::optional<PendingWork> pending{std::in_place};
};

struct WebReader::Queue {
    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<std::shared_ptr<WebReading::Job>> jobs;
};

// The thread uses the queue as soon as it starts, so the queue must be declared, and thus built,
// before it.
WebReader::WebReader() : queue(std::make_unique<Queue>()), thread([this](const std::stop_token& stop) { Run(stop); }) {}

WebReader::~WebReader() = default;

WebReader& WebReader::Instance() {
    static WebReader reader;
    return reader;
}

void WebReader::Add(std::shared_ptr<WebReading::Job> job) {
    {
        const std::scoped_lock lock(queue->mutex);
        queue->jobs.push_back(std::move(job));
    }
    // Notified after the lock is released, so that the woken thread need not wait for it.
    queue->arrived.notify_one();
}

void WebReader::Run(const std::stop_token& stop) {
    for (;;) {
        std::shared_ptr<WebReading::Job> job;
        {
            std::unique_lock lock(queue->mutex);
            // The wait gives true after a stop as well, when answers are still queued.
            if (!queue->arrived.wait(lock, stop, [this] { return !queue->jobs.empty(); }) || stop.stop_requested())
                return;
            job = std::move(queue->jobs.front());
            queue->jobs.pop_front();
        }
        // Run outside the queue's lock, so that Add() is not held up by a parse.
        job->Run();
    }
}

WebReading::WebReading(std::string body, WebLists lists)
    : WebReading(std::move(body), std::move(lists), WebReader::Instance()) {}

WebReading::WebReading(std::string body, WebLists lists, WebReader& reader)
    : job(std::make_shared<Job>(std::move(body), std::move(lists))) {
    reader.Add(job);
}

WebReading::~WebReading() = default;

bool WebReading::IsDone() const {
    const std::scoped_lock lock(job->mutex);
    return !job->pending;
}

WebReply WebReading::Reply() const {
    const std::scoped_lock lock(job->mutex);
    return job->reply;
}

std::string WebReading::Refusal() const {
    const std::scoped_lock lock(job->mutex);
    return job->refusal;
}

} // namespace Network
