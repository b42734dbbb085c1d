#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

/// Hands out the blocks of many small shared records made at once, such as the elements of a long list being read,
/// from a few large pieces instead of one allocation each. Every record still has its own owners, weak pointers and
/// destructor as with std::make_shared; only its memory lies beside its siblings'. A piece goes back when its last
/// block does, on whichever thread, so a record that outlives the rest keeps the whole piece, and a block given back
/// is not reused before then. One thread fills an arena, and it takes no new blocks once it is gone.
class BlockArena {
    struct Piece {
        std::atomic<uint32_t> blocks;
    };

public:
    static constexpr size_t kPieceSize = 8192;

    /// How each block finds its piece again.
    template <class T>
    class Allocator {
    public:
        using value_type = T;

        Allocator(BlockArena& arena, Piece* piece) : arena(&arena), piece(piece) {}
        template <class U>
        Allocator(const Allocator<U>& other) : arena(other.arena), piece(other.piece) {}

        T* allocate(size_t count) { return static_cast<T*>(arena->Take(piece, count * sizeof(T), alignof(T))); }
        void deallocate(T*, size_t) noexcept { Release(piece, 1); }

        bool operator==(const Allocator& other) const { return piece == other.piece; }

    private:
        template <class U>
        friend class Allocator;

        BlockArena* arena;
        Piece* piece;
    };

    BlockArena() = default;
    ~BlockArena() { Leave(); }
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;

    /// A new T() in shared ownership. A type too large for a piece is made with std::make_shared.
    template <class T>
    std::shared_ptr<T> Make() {
        constexpr size_t kBound = sizeof(T) + alignof(T) + kBookkeeping;
        if constexpr (kBound > kPieceSize / 4)
            return std::make_shared<T>();
        else
            return std::allocate_shared<T>(Allocator<T>(*this, Room(kBound)));
    }

    /// With room for a block of the list's own type, whose elements' storage comes from the usual heap.
    template <class T>
    Allocator<T> For() {
        return Allocator<T>(*this, Room(sizeof(T) + alignof(T) + kBookkeeping));
    }

private:
    /// Enough for the counts and the allocator that std::allocate_shared keeps beside the object.
    static constexpr size_t kBookkeeping = 64;
    /// The arena's own hold on the piece that it fills, less the blocks that it has handed out.
    static constexpr uint32_t kHold = 1u << 30;

    /// The piece to take the next block from, which has at least `bytes` left.
    Piece* Room(size_t bytes) {
        if (!piece || static_cast<size_t>(end - cursor) < bytes)
            Begin();
        return piece;
    }
    void* Take(Piece* from, size_t bytes, size_t alignment) {
        char* const block = cursor + (-reinterpret_cast<uintptr_t>(cursor) & (alignment - 1));
        if (from != piece || block > end || static_cast<size_t>(end - block) < bytes)
            throw std::bad_alloc();
        cursor = block + bytes;
        ++taken;
        return block;
    }
    void Begin();
    void Leave();
    static void Release(Piece* piece, uint32_t count) noexcept;

    Piece* piece = nullptr;
    char* cursor = nullptr;
    char* end = nullptr;
    uint32_t taken = 0;
};
