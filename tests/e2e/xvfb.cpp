#include "tests/e2e/xvfb.h"

#include "tests/e2e/eventually.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int Get() const { return fd_; }
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The line the server writes once it is ready: its display number.
std::string ReadLine(int fd, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string line;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            throw std::runtime_error("Xvfb did not report its display in time");
        char c = 0;
        if (read(fd, &c, 1) != 1) throw std::runtime_error("Xvfb ended before reporting its display");
        if (c == '\n') return line;
        line += c;
    }
}

}  // namespace

Xvfb::Xvfb() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    // Only the server gets the write end; the read end stays here.
    fcntl(readEnd.Get(), F_SETFD, FD_CLOEXEC);

    // 24-bit TrueColor, so that a captured pixel is 0xRRGGBB.
    server_ = std::make_unique<ChildProcess>(
        "Xvfb", std::vector<std::string>{"-displayfd", std::to_string(writeEnd.Get()), "-screen", "0", "1280x1024x24",
                                         "-nolisten", "tcp"});
    writeEnd.Close();
    // Built by appending: GCC 12 at -O3 takes the copy that `":" + line`, or
    // assigning ":", makes for an overlapping one (a false -Wrestrict).
    displayName_.push_back(':');
    displayName_ += ReadLine(readEnd.Get(), PatientTimeout);
}

Xvfb::~Xvfb() { server_->Stop(); }
