#pragma once

#include "engine/Prelude.h"

/// The components of one class that a system works on, in the order of their enabling. They add themselves in
/// OnEnable() and leave in OnDisable().
template <class T>
class EnabledList {
public:
    static void Add(T* component) { Members().push_back(component); }
    static void Remove(T* component) { std::erase(Members(), component); }

    /// The live list, for walks that run no callbacks.
    static std::span<T* const> View() { return Members(); }

    /// A walk during which components may come and go. Not re-entrant.
    static void ForEach(auto&& visit) {
        static std::vector<Ref<T>> snapshot;
        snapshot.assign(Members().begin(), Members().end());
        for (const Ref<T>& component : snapshot)
            if (component && component->IsActiveAndEnabled())
                Guarded([&] { visit(*component); });
    }

private:
    static std::vector<T*>& Members() {
        // Never freed, since scenes may outlive any static.
        static auto& members = *new std::vector<T*>;
        return members;
    }
};
