#include "toolkit/application/application.h"

// Crashes at once, as a bug of the program's would, with its application
// made as the program makes its own: it writes through a null pointer that
// the compiler can neither see coming nor leave out, and Windows raises a
// page fault.
int main(int argc, char** argv) {
    TApplication application(argc, argv, {});
    volatile int* volatile target = nullptr;
    *target = 1;
    return 0;
}
