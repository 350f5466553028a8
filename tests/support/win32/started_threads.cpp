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

// Whether every other thread of the process that the system lists has started.
bool EveryThreadStarted() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return true;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    bool started = true;
    AcquireSRWLockShared(&lock);
    for (BOOL more = Thread32First(snapshot, &entry); more && started; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId() && entry.th32ThreadID != GetCurrentThreadId())
            started = StartedThreads().count(entry.th32ThreadID) != 0;
    ReleaseSRWLockShared(&lock);
    CloseHandle(snapshot);
    return started;
}

}  // namespace

// A thread that has ended leaves the list at the system's pace, so the list
// is looked at again until it holds none that has not started.
void WaitForStartingThreads() {
    while (!EveryThreadStarted()) Sleep(1);
}
