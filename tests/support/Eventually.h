#pragma once

#include <chrono>
#include <thread>

/// Waits in real time for another thread or process. Gives whether the condition came true.
bool Eventually(const auto& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
