/*
 * Keeps listeners per packet id and runs them when a record arrives. Both add paths refuse
 * duplicates through EventHelper, and Run works on a snapshot, so listeners may add or remove
 * others while it is under way.
 */
#include "net/ListenerTable.h"

#include "net/EventHelper.h"

namespace Network {
namespace {

using Listeners = std::vector<ListenerTable::Listener>;

void AddUnlessBound(Listeners& listeners, const ListenerTable::Listener& added) {
    const auto holdsIt = [&](const auto& bound) { return EventHelper::HasBound(bound.identity, added.identity); };
    if (added.identity && std::ranges::none_of(listeners, holdsIt))
        listeners.push_back(added);
}

/// Gives the result of the last one that did not throw.
int32_t CallEach(const Listeners& listeners, const AnyRecord& record) {
    int32_t result = 0;
    for (const ListenerTable::Listener& listener : listeners)
        Guarded([&] { result = listener.call(record); });
    return result;
}

} // namespace

void ListenerTable::Add(int32_t id, const Listener& listener) {
    // Duplicates are sought within one list only, so a function added both permanently and once
    // runs twice.
    AddUnlessBound(events[id].listener, listener);
}

void ListenerTable::AddOnce(int32_t id, const Listener& listener) {
    AddUnlessBound(events[id].listenerOnce, listener);
}

void ListenerTable::Remove(int32_t id, const DelegateBase& listener) {
    const auto found = events.find(id);
    if (found == events.end())
        return;
    // The roles are swapped compared with adding: removing A+B drops separate entries A and B, but
    // removing A leaves an entry A+B in place.
    const auto isRemoved = [&](const Listener& bound) { return EventHelper::HasBound(listener, bound.identity); };
    std::erase_if(found->second.listener, isRemoved);
    std::erase_if(found->second.listenerOnce, isRemoved);
}

int32_t ListenerTable::Run(int32_t id, const AnyRecord& record) {
    if (!events.contains(id))
        return 0;
    // A copy, since the listeners may change this table.
    const ResultEvent running = events[id];
    const int32_t permanent = CallEach(running.listener, record);
    const int32_t once = CallEach(running.listenerOnce, record);
    // Looked up afresh, because a listener may have cleared the table or made it grow.
    events[id].listenerOnce.clear();
    return std::min(permanent, once);
}

} // namespace Network
