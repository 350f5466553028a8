#pragma once

#include <chrono>
#include <thread>

// Long enough for a loaded machine running tests in parallel; a passing
// check returns as soon as its condition holds.
inline constexpr std::chrono::milliseconds PatientTimeout{20000};

// Checks the condition every few milliseconds until it holds or the time is
// up; true if it held.
template <typename Condition>
bool Eventually(Condition condition, std::chrono::milliseconds timeout = PatientTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
