#pragma once

/// Held while something outside the loop is awaited: a request, a reply, a worker thread. As long as one is held,
/// virtual time runs no faster than real time, so that time-outs keep their meaning. Usable from any thread.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork();

    static bool Any();
};
