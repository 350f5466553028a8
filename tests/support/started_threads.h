#pragma once

// Waits until every other thread of the test's process has started, so that
// ending the process cannot catch one still starting. GoogleTest on Windows
// starts a thread of its own the first time a test thread keeps a value of
// its (a SCOPED_TRACE does); under load, 32-bit Wine can still be setting
// that thread up when the test ends, and ending a thread there crashes the
// whole process with a segmentation fault after every test has passed.
void WaitForStartingThreads();
