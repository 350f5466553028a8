/*
 * Holds the one registered identity as a borrowed pointer, and answers with an empty one while
 * none is registered.
 */
#include "toolkit/system/program_identity.h"

namespace {

const TProgramIdentity* registered = nullptr;

}  // namespace

void SetProgramIdentity(const TProgramIdentity* identity) { registered = identity; }

const TProgramIdentity& RegisteredProgramIdentity() {
    static const TProgramIdentity none;
    return registered ? *registered : none;
}
