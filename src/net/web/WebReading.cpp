#include "net/web/WebReading.h"

#include "engine/base/events/PendingWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Network {

struct WebReading::Job {
    Job(std::string body, WebLists lists) : body(std::move(body)), lists(std::move(lists)) {}

    void Run() {
        WebReply parsed = WebReply::Parse(body);
        // The text may be large, and the parse holds all that is needed of it.
        std::string().swap(body);
        std::string refused = Check(parsed);
        const std::scoped_lock lock(mutex);
        reply = refused.empty() ? std::move(parsed) : WebReply();
        refusal = std::move(refused);
        pending.reset();
    }

    std::string Check(const WebReply& parsed) const {
        const std::optional<WebReply::LongList> found = parsed.FindLongList([this](std::string_view path) {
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

namespace {

/// The one thread that reads the answers, in the order they came. It sleeps while there are none.
class Reader {
public:
    static Reader& Instance() {
        static Reader reader;
        return reader;
    }

    void Add(std::shared_ptr<WebReading::Job> job) {
        {
            const std::scoped_lock lock(mutex);
            queue.push_back(std::move(job));
        }
        arrived.notify_one();
    }

private:
    Reader() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

    void Run(const std::stop_token& stop) {
        for (;;) {
            std::shared_ptr<WebReading::Job> job;
            {
                std::unique_lock lock(mutex);
                if (!arrived.wait(lock, stop, [this] { return !queue.empty(); }))
                    return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            job->Run();
        }
    }

    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<std::shared_ptr<WebReading::Job>> queue;
    std::jthread thread;
};

} // namespace

WebReading::WebReading(std::string body, WebLists lists)
    : job(std::make_shared<Job>(std::move(body), std::move(lists))) {
    Reader::Instance().Add(job);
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
