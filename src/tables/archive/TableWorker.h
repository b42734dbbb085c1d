#pragma once

#include "tables/archive/TableLoaderEntity.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// The thread of one load. It sleeps while it has nothing to do. Destroying it drops what is still queued.
class TableWorker {
public:
    /// Both run on the thread: `convert` for each table in order, and `done` after the last.
    TableWorker(std::function<void(TableLoaderEntity)> convert, std::function<void()> done);

    void Add(TableLoaderEntity entity);
    /// Says that no more tables will come.
    void Finish();

private:
    std::optional<TableLoaderEntity> Take(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<TableLoaderEntity> mDataQueue;
    bool mDataLoadingFinish = false;
    std::jthread thread;
};
