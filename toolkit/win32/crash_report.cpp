#include "toolkit/win32/crash_report.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

HANDLE errorOutput = nullptr;

// No heap: a crash may have left it broken.
void Write(const char* text, int length) {
    DWORD written = 0;
    if (length > 0) WriteFile(errorOutput, text, static_cast<DWORD>(length), &written, nullptr);
}

// The file name of the module that holds the address, empty if none does;
// its base in `base`.
void ModuleOf(ULONG_PTR address, char (&name)[MAX_PATH], ULONG_PTR& base) {
    name[0] = '\0';
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH];
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(address), &module) ||
        !GetModuleFileNameW(module, path, MAX_PATH))
        return;
    const wchar_t* file = std::wcsrchr(path, L'\\');
    WideCharToMultiByte(CP_UTF8, 0, file ? file + 1 : path, -1, name, MAX_PATH, nullptr, nullptr);
    base = reinterpret_cast<ULONG_PTR>(module);
}

// "module+0xOFFSET", or the bare address outside every module.
void WriteAddress(const char* before, ULONG_PTR address, const char* after) {
    char module[MAX_PATH];
    ULONG_PTR base = 0;
    ModuleOf(address, module, base);
    char line[2 * MAX_PATH];
    const auto at = static_cast<unsigned long long>(address);
    Write(line, module[0] ? std::snprintf(line, sizeof line, "%s%s+0x%llx%s", before, module, at - base, after)
                          : std::snprintf(line, sizeof line, "%s0x%llx%s", before, at, after));
}

#ifdef _WIN64
// The calls below the one that faulted, as their unwind data give them back;
// a function without any, a leaf, has its return address on top of the stack.
void WriteCalls(CONTEXT context) {
    for (int frame = 0; frame < 64; ++frame) {
        DWORD64 base = 0;
        if (PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &base, nullptr)) {
            void* handlerData = nullptr;
            DWORD64 establisher = 0;
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &establisher, nullptr);
        } else {
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
        }
        if (!context.Rip) return;
        WriteAddress("  called from ", context.Rip, "\n");
    }
}
#endif

LONG WINAPI Report(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    char program[MAX_PATH];
    ULONG_PTR base = 0;
    ModuleOf(reinterpret_cast<ULONG_PTR>(GetModuleHandleW(nullptr)), program, base);
    char line[2 * MAX_PATH];
    Write(line, std::snprintf(line, sizeof line, "%s: unhandled exception 0x%08lx", program, record.ExceptionCode));
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2)
        Write(line, std::snprintf(line, sizeof line, " (%s 0x%llx)", record.ExceptionInformation[0] ? "writing" : "reading",
                                  static_cast<unsigned long long>(record.ExceptionInformation[1])));
    WriteAddress(" at ", reinterpret_cast<ULONG_PTR>(record.ExceptionAddress), "\n");
#ifdef _WIN64
    WriteCalls(*exception->ContextRecord);
#endif
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void ReportCrashes() {
    errorOutput = GetStdHandle(STD_ERROR_HANDLE);
    if (errorOutput && errorOutput != INVALID_HANDLE_VALUE) SetUnhandledExceptionFilter(Report);
}
