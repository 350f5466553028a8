// Crashes at once, as a bug would: it writes through a null pointer that the
// compiler can neither see coming nor leave out, and Windows raises a page fault.
int main() {
    volatile int* volatile target = nullptr;
    *target = 1;
    return 0;
}
