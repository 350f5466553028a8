#pragma once

#include "tests/e2e/child_process.h"
#include "toolkit/graphics/bitmap.h"

#include <memory>
#include <string>
#include <vector>

// A headless Wayland compositor of its own, drawing on the CPU into memory,
// with a runtime folder and a socket of its own, so that tests can run side
// by side. It goes, and its folder with it, when the object goes.
class Weston {
public:
    // Whether weston and its screenshot client are installed.
    static bool Available();

    // Returns once the socket is there; throws if the compositor does not start.
    Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;
    ~Weston();

    // NAME=value entries that lead a client to this compositor.
    std::vector<std::string> ClientEnvironment() const;
    bool Running() { return server_->Running(); }
    // The whole output as the compositor last drew it; nothing if the shot failed.
    std::unique_ptr<TBitmap> Screenshot();

private:
    // Wayland wants it the user's own, mode 0700, which mkdtemp gives. Made
    // before the compositor starts, removed once it has gone.
    class RuntimeFolder {
    public:
        RuntimeFolder();
        RuntimeFolder(const RuntimeFolder&) = delete;
        RuntimeFolder& operator=(const RuntimeFolder&) = delete;
        ~RuntimeFolder();
        const std::string& Path() const { return path_; }

    private:
        std::string path_;
    };

    RuntimeFolder runtimeDir_;
    // The folder is the compositor's alone, so the name need not differ.
    std::string socketName_ = "wayland-hilbert";
    std::unique_ptr<ChildProcess> server_;
};
