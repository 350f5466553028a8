#pragma once

#include "toolkit/application/program_identity.h"

// The program's, for its application.
extern const TProgramIdentity ProgramIdentity;
