// What Windows sends a program aware of each monitor's density when its
// window comes to stand on a screen of another, sent to the running program
// from beside it, as the end-to-end tests under Wine need it:
//   density_message FROM TO
//     sends the window titled "Curvas de Hilbert" WM_DPICHANGED for TO dots
//     per inch, with bounds of the same size on the screen at TO as it has
//     at FROM, grown from its top left. Exits with 1 if there is no such
//     window or the message cannot go.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "density_message: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: density_message FROM TO");
    const int from = std::atoi(argv[1]);
    const int to = std::atoi(argv[2]);
    const HWND window = FindWindowW(nullptr, L"Curvas de Hilbert");
    if (!window) return Fail("no window titled Curvas de Hilbert");

    RECT suggested;
    GetWindowRect(window, &suggested);
    const auto grown = [from, to](LONG length) { return static_cast<LONG>(std::lround(length * double(to) / from)); };
    suggested.right = suggested.left + grown(suggested.right - suggested.left);
    suggested.bottom = suggested.top + grown(suggested.bottom - suggested.top);

    // The rectangle the message points to is in the receiver's memory; and
    // at the same place in the sender's, should the message be carried
    // across from there.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HANDLE receiver = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process);
    if (!receiver) return Fail("cannot open the program's process");
    void* const there = VirtualAllocEx(receiver, nullptr, sizeof(RECT), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    void* const here = there ? VirtualAlloc(there, sizeof(RECT), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE) : nullptr;
    if (!here || here != there) return Fail("cannot place the rectangle at one address in both processes");
    *static_cast<RECT*>(here) = suggested;
    if (!WriteProcessMemory(receiver, there, &suggested, sizeof suggested, nullptr))
        return Fail("cannot write the rectangle into the program's process");
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(there), SMTO_NORMAL,
                             10000, &result))
        return Fail("the program did not take the message");
    VirtualFreeEx(receiver, there, 0, MEM_RELEASE);
    CloseHandle(receiver);
    return 0;
}
