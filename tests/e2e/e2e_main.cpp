#include "tests/e2e/running_program.h"

#include <gtest/gtest.h>

// hilbert_e2e_test [gtest flags] <path of the hilbert program>
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) RunningProgramTest::UseProgram(argv[1]);
    return RUN_ALL_TESTS();
}
