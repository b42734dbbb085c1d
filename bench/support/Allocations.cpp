#include "support/Bench.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

void* Counted(void* memory) {
    if (!memory)
        throw std::bad_alloc();
    ++allocations;
    return memory;
}

} // namespace

size_t CountAllocations(const std::function<void()>& work) {
    const size_t before = allocations;
    work();
    return allocations - before;
}

// The array and nothrow forms of the standard library call these.

void* operator new(size_t size) {
    return Counted(std::malloc(size ? size : 1));
}
void* operator new(size_t size, std::align_val_t alignment) {
    const auto step = static_cast<size_t>(alignment);
    return Counted(std::aligned_alloc(step, (size / step + 1) * step));
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}
