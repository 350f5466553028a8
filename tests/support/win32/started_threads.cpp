#include "tests/support/started_threads.h"

#include <windows.h>

#include <tlhelp32.h>

#include <set>

// A thread has started once the loader has told the program's modules of it;
// the program's own TLS callback hears that, and hears it end.

namespace {

SRWLOCK lock = SRWLOCK_INIT;

std::set<DWORD>& StartedThreads() {
    static std::set<DWORD> threads;
    return threads;
}

void NTAPI HearThread(PVOID, DWORD reason, PVOID) {
    if (reason != DLL_THREAD_ATTACH && reason != DLL_THREAD_DETACH) return;
    AcquireSRWLockExclusive(&lock);
    if (reason == DLL_THREAD_ATTACH)
        StartedThreads().insert(GetCurrentThreadId());
    else
        StartedThreads().erase(GetCurrentThreadId());
    ReleaseSRWLockExclusive(&lock);
}

// Between the C runtime's own callbacks, in the section it gathers them from.
extern "C" __attribute__((section(".CRT$XLF"), used)) const PIMAGE_TLS_CALLBACK threadCallback = HearThread;

// The ids of the process's threads but the calling one, as the system lists them.
std::set<DWORD> OtherThreads() {
    std::set<DWORD> threads;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return threads;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId() && entry.th32ThreadID != GetCurrentThreadId())
            threads.insert(entry.th32ThreadID);
    CloseHandle(snapshot);
    return threads;
}

// Those already there as the program starts are the system's, such as
// Windows' loader threads, which need not tell the program's modules.
const std::set<DWORD> systemThreads = OtherThreads();

// Whether every other thread since has started.
bool EveryThreadStarted() {
    const std::set<DWORD> threads = OtherThreads();
    AcquireSRWLockShared(&lock);
    bool started = true;
    for (const DWORD thread : threads)
        if (!systemThreads.count(thread) && !StartedThreads().count(thread)) started = false;
    ReleaseSRWLockShared(&lock);
    return started;
}

}  // namespace

// A thread that has ended leaves the list at the system's pace, so the list
// is looked at again until it holds none that has not started.
void WaitForStartingThreads() {
    while (!EveryThreadStarted()) Sleep(1);
}
