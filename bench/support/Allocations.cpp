/*
 * Replaces the program's operator new and delete so that allocations can be counted. Memory comes
 * from malloc or aligned_alloc and goes back through free, whichever form is used. Each success
 * raises a counter of the calling thread, and CountAllocations returns how far it rose during the
 * work.
 */
#include "support/Bench.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

// Null means that the C allocator failed: it becomes the exception that operator new owes its
// caller, and is not counted.
void* Counted(void* memory) {
    if (!memory)
        throw std::bad_alloc();
    ++allocations;
    return memory;
}

} // namespace

size_t CountAllocations(const std::function<void()>& work) {
    // Taking a difference instead of resetting the counter lets counted work itself count a part
    // of its allocations.
    const size_t before = allocations;
    work();
    return allocations - before;
}

// The standard library's array and nothrow forms call these, but a sanitizer's runtime brings its own of every form,
// so all of them are replaced: what one form allocates another may free.

void* operator new(size_t size) {
    // malloc(0) may return null, which would pass for a failure here, while operator new has to
    // return a real pointer even for size 0.
    return Counted(std::malloc(size ? size : 1));
}
void* operator new(size_t size, std::align_val_t alignment) {
    const auto step = static_cast<size_t>(alignment);
    // Rounds up to a multiple of the alignment, and always past the size: 40 bytes at 32 become
    // 64, 64 become 96, and 0 becomes 32.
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
void* operator new[](size_t size) {
    // Forwards rather than allocates, so that an array counts once.
    return operator new(size);
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
