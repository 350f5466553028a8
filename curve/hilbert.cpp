#include "curve/hilbert.h"

// Each orientation is four sub-curves of the next level joined by three steps.
// Three calls in four are the leaves, at level 0: the early return is the
// likely way through, which lets GCC move the test into the callers and skip
// those calls.

void HilbertA(int level, int len) {
    if (level <= 0) [[likely]] return;
    const int n = level - 1;
    HilbertD(n, len);
    DrawStep(dirLeft, len);
    HilbertA(n, len);
    DrawStep(dirDown, len);
    HilbertA(n, len);
    DrawStep(dirRight, len);
    HilbertB(n, len);
}

void HilbertB(int level, int len) {
    if (level <= 0) [[likely]] return;
    const int n = level - 1;
    HilbertC(n, len);
    DrawStep(dirUp, len);
    HilbertB(n, len);
    DrawStep(dirRight, len);
    HilbertB(n, len);
    DrawStep(dirDown, len);
    HilbertA(n, len);
}

void HilbertC(int level, int len) {
    if (level <= 0) [[likely]] return;
    const int n = level - 1;
    HilbertB(n, len);
    DrawStep(dirRight, len);
    HilbertC(n, len);
    DrawStep(dirUp, len);
    HilbertC(n, len);
    DrawStep(dirLeft, len);
    HilbertD(n, len);
}

void HilbertD(int level, int len) {
    if (level <= 0) [[likely]] return;
    const int n = level - 1;
    HilbertA(n, len);
    DrawStep(dirDown, len);
    HilbertD(n, len);
    DrawStep(dirLeft, len);
    HilbertD(n, len);
    DrawStep(dirUp, len);
    HilbertC(n, len);
}
