/*
 * Starts and gives up the arena's pieces, each freed by whoever returns the last of its count.
 */
#include "engine/reflect/BlockArena.h"

#include <utility>

void BlockArena::Begin() {
    Leave();
    void* const memory = ::operator new(kPieceSize);
    piece = new (memory) Piece{kHold};
    cursor = static_cast<char*>(memory) + sizeof(Piece);
    end = static_cast<char*>(memory) + kPieceSize;
    taken = 0;
}

void BlockArena::Leave() {
    // With 3 blocks taken, kHold - 3 is returned, leaving exactly one count for each block.
    if (piece)
        Release(std::exchange(piece, nullptr), kHold - taken);
    cursor = end = nullptr;
}

void BlockArena::Release(Piece* piece, uint32_t count) noexcept {
    if (piece->blocks.fetch_sub(count, std::memory_order_acq_rel) == count) {
        piece->~Piece();
        ::operator delete(piece, kPieceSize);
    }
}
