#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

/// Runs `work(begin, end)` on slices of [0, count), each of at least `grain` items, spread over the processor's cores,
/// and returns when all are done; what a slice throws is thrown here. Where no thread can be started, the calling
/// thread does the work alone. Within a slice the items go in order, and the
/// slices must not write to anything in common. Too little work for two slices runs on the calling thread alone.
template <class Work>
void ParallelFor(size_t count, size_t grain, const Work& work) {
    constexpr size_t kMostThreads = 8;
    constexpr size_t kSlicesPerThread = 4;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = std::min({count / std::max<size_t>(grain, 1), cores, kMostThreads});
    if (threads <= 1) {
        if (count > 0)
            work(size_t(0), count);
        return;
    }

    // More slices than threads, so that a thread whose slices come out cheap takes on more of them.
    const size_t size = std::max(grain, (count + threads * kSlicesPerThread - 1) / (threads * kSlicesPerThread));
    std::atomic<size_t> next = 0;
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto takeSlices = [&] {
        for (size_t begin = next.fetch_add(size); begin < count; begin = next.fetch_add(size)) {
            try {
                work(begin, std::min(count, begin + size));
            } catch (...) {
                const std::scoped_lock lock(failureMutex);
                failure = failure ? failure : std::current_exception();
            }
        }
    };
    std::vector<std::jthread> helpers;
    try {
        for (size_t i = 1; i < threads; ++i)
            helpers.emplace_back(takeSlices);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones that started and this one take the slices between them.
    }
    takeSlices();
    helpers.clear();
    if (failure)
        std::rethrow_exception(failure);
}
