#include "curve/draw_curve.h"
#include "tests/support/main_form_fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation this test program makes.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The library's own calls of the nothrow form are freed with the plain delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class RedrawAllocationTest : public MainFormTest {};

TEST_F(RedrawAllocationTest, LevelNineRedrawAllocatesNothing) {
    Level = 9;
    DrawCurve();  // the first call creates the picture's bitmap
    const long before = allocations;
    DrawCurve();
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
