#pragma once

// Has a crash of the program say where it happened before Windows takes it
// over: the exception, the module and offset it happened at, and on x64
// the calls that led there, written to the standard error output where the
// program has one (started from a console, or under Wine, or with its
// errors sent to a file; a GUI program on Windows has none otherwise).
// Windows' own handling of the crash follows as ever: its error report, or
// Wine's debugger with its backtrace.
void ReportCrashes();
