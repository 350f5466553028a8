#include "tests/support/started_threads.h"
#include "toolkit/application/application.h"
#include "window/program_identity.h"

#include <gtest/gtest.h>

// The tests drive the platform's real windows of the application.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        TApplication application(argc, argv, ProgramIdentity);
        result = RUN_ALL_TESTS();
    }
    WaitForStartingThreads();
    return result;
}
