#pragma once

#include <windows.h>

// The show command the process was started with, SW_SHOWDEFAULT if none.
int StartupShowCommand();

// How the main form first shows for a process's show command: maximised for
// SW_SHOWMAXIMIZED; minimised, and not active, for the minimising commands,
// so that the form is first seen, and drawn, when the user restores it;
// else at its layout's place and size.
int FormShowCommand(int startup);
