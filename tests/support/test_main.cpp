#include "toolkit/application/application.h"
#include "window/program_identity.h"

#include <gtest/gtest.h>

// The tests drive the platform's real windows of the application.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv, ProgramIdentity);
    return RUN_ALL_TESTS();
}
