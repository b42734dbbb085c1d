#include "engine/base/handles/Ref.h"

#include <deque>
#include <vector>

namespace {

struct CounterPool {
    std::deque<uint64_t> counters;
    std::vector<uint64_t*> spare;
};

// Never freed: a Ref in some static may still read its counter at exit.
CounterPool& Pool() {
    static auto* pool = new CounterPool;
    return *pool;
}

uint64_t* TakeCounter() {
    CounterPool& pool = Pool();
    if (pool.spare.empty())
        return &pool.counters.emplace_back(0);
    uint64_t* counter = pool.spare.back();
    pool.spare.pop_back();
    return counter;
}

} // namespace

Tracked::Tracked() : generation(TakeCounter()), bornAs(*generation) {}

Tracked::~Tracked() {
    Expire();
    Pool().spare.push_back(generation);
}

void Tracked::Expire() {
    *generation = bornAs + 1;
}
