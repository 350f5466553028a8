#include "tests/support/started_threads.h"

// The page's tests run on one thread.
void WaitForStartingThreads() {}
