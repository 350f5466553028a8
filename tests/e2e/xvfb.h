#pragma once

#include "tests/e2e/child_process.h"

#include <memory>
#include <string>

// A virtual X server of its own on the first free display, so that tests can
// run side by side. It goes when the object goes.
class Xvfb {
public:
    // Returns once the server accepts clients; throws if it does not start.
    Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    ~Xvfb();

    // For DISPLAY, e.g. ":3".
    const std::string& DisplayName() const { return displayName_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string displayName_;
};
