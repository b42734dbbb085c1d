/*
 * Hands queued tables to `convert` one at a time on a thread of its own, in the order of Add(),
 * and calls `done` once Finish() was called and the queue is empty.
 */
#include "tables/archive/TableWorker.h"

#include "engine/base/Log.h"

TableWorker::TableWorker(std::function<void(TableLoaderEntity)> convert, std::function<void()> done)
    : thread([this, convert = std::move(convert), done = std::move(done)](const std::stop_token& stop) {
          while (std::optional<TableLoaderEntity> entity = Take(stop))
              Guarded([&] { convert(std::move(*entity)); });
          // Take() also gives nothing when the worker is being destroyed, and then `done` must not
          // run.
          if (!stop.stop_requested())
              done();
      }) {}

void TableWorker::Add(TableLoaderEntity entity) {
    const std::lock_guard lock(mutex);
    mDataQueue.push_back(std::move(entity));
    changed.notify_one();
}

void TableWorker::Finish() {
    const std::lock_guard lock(mutex);
    mDataLoadingFinish = true;
    changed.notify_one();
}

std::optional<TableLoaderEntity> TableWorker::Take(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // Finish() does not cut the queue short: what is still in it is handed out first.
    changed.wait(lock, stop, [this] { return !mDataQueue.empty() || mDataLoadingFinish; });
    if (mDataQueue.empty() || stop.stop_requested())
        return std::nullopt;
    TableLoaderEntity entity = std::move(mDataQueue.front());
    mDataQueue.pop_front();
    return entity;
}
