#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program running beside the test, with the test's environment plus some
// variables. Killed when the object goes, if it is still running, so that a
// failed test leaves nothing behind.
class ChildProcess {
public:
    // `environment` holds NAME=value entries that add to or replace the
    // test's own. Throws if the program cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool Running();
    pid_t Pid() const { return pid_; }
    // The exit code once the process has ended, or 128 + the signal's number
    // if a signal ended it, as a shell reports it; nothing if it still runs
    // when the time is up.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    // Asks the process to end, and kills it if it does not.
    void Stop();

private:
    bool Reap(int options);

    pid_t pid_;
    std::optional<int> exitCode_;
};
