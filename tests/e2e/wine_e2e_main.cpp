#include "tests/e2e/running_program.h"

#include <gtest/gtest.h>

// hilbert_wine_e2e_test [gtest flags] <Wine's loader> <path of hilbert.exe>
// in the Wine prefix that WINEPREFIX names.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 2) RunningProgramTest::UseWindowsProgram(argv[1], argv[2]);
    return RUN_ALL_TESTS();
}
