#include "tests/e2e/child_process.h"

#include "tests/e2e/eventually.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <map>
#include <stdexcept>

extern char** environ;

namespace {

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
    std::map<std::string, std::string> variables;
    const auto add = [&variables](const std::string& entry) {
        const std::size_t equals = entry.find('=');
        variables[entry.substr(0, equals)] = entry;
    };
    for (char** entry = environ; *entry != nullptr; ++entry) add(*entry);
    for (const std::string& entry : overrides) add(entry);
    std::vector<std::string> merged;
    for (const auto& [name, entry] : variables) merged.push_back(entry);
    return merged;
}

// posix_spawn wants mutable, null-terminated arrays of C strings.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& string : strings) pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = MergedEnvironment(environment);
    const int error = posix_spawnp(&pid_, program.c_str(), nullptr, nullptr, CStrings(argv).data(),
                                   CStrings(envp).data());
    if (error != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess() {
    if (Running()) {
        kill(pid_, SIGKILL);
        Reap(0);
    }
}

bool ChildProcess::Running() { return !exitCode_ && !Reap(WNOHANG); }

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    Eventually([this] { return !Running(); }, timeout);
    return exitCode_;
}

void ChildProcess::Stop() {
    if (!Running()) return;
    kill(pid_, SIGTERM);
    if (WaitForExit(PatientTimeout)) return;
    kill(pid_, SIGKILL);
    Reap(0);
}

// True once the process has ended, keeping its exit code.
bool ChildProcess::Reap(int options) {
    int status = 0;
    if (waitpid(pid_, &status, options) != pid_) return false;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}
