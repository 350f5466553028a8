#include "curve/hilbert.h"

// Each orientation is four sub-curves of the next level joined by three steps.
// Three calls in four would be the leaves, at level 0, which draw nothing:
// the callers skip them. GCC would move the test into the callers by itself;
// Clang, for WebAssembly, does not, and there a call costs as much as a line.

void HilbertA(int level, int len) {
    if (level <= 0) return;
    const int n = level - 1;
    if (n > 0) HilbertD(n, len);
    DrawStep(dirLeft, len);
    if (n > 0) HilbertA(n, len);
    DrawStep(dirDown, len);
    if (n > 0) HilbertA(n, len);
    DrawStep(dirRight, len);
    if (n > 0) HilbertB(n, len);
}

void HilbertB(int level, int len) {
    if (level <= 0) return;
    const int n = level - 1;
    if (n > 0) HilbertC(n, len);
    DrawStep(dirUp, len);
    if (n > 0) HilbertB(n, len);
    DrawStep(dirRight, len);
    if (n > 0) HilbertB(n, len);
    DrawStep(dirDown, len);
    if (n > 0) HilbertA(n, len);
}

void HilbertC(int level, int len) {
    if (level <= 0) return;
    const int n = level - 1;
    if (n > 0) HilbertB(n, len);
    DrawStep(dirRight, len);
    if (n > 0) HilbertC(n, len);
    DrawStep(dirUp, len);
    if (n > 0) HilbertC(n, len);
    DrawStep(dirLeft, len);
    if (n > 0) HilbertD(n, len);
}

void HilbertD(int level, int len) {
    if (level <= 0) return;
    const int n = level - 1;
    if (n > 0) HilbertA(n, len);
    DrawStep(dirDown, len);
    if (n > 0) HilbertD(n, len);
    DrawStep(dirLeft, len);
    if (n > 0) HilbertD(n, len);
    DrawStep(dirUp, len);
    if (n > 0) HilbertC(n, len);
}
