#pragma once

#include <QThread>

#include <chrono>
#include <functional>

// Polls `condition` every 10 ms until it holds (true) or `seconds` have passed (false).
inline bool tlEventually(const std::function<bool()>& condition, int seconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QThread::msleep(10);
    }
    return true;
}
