#pragma once

#include "toolkit/system/program_identity.h"

// The program's, for its application.
extern const TProgramIdentity ProgramIdentity;
