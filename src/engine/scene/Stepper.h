#pragma once

#include <cstdint>

class Component;

/// Calls the steps of the components that are active and enabled. The others are in no list and cost nothing.
class Stepper {
public:
    enum class Pass : uint8_t { Fixed, Update, Late, Start };

    static void Add(Component& component);
    static void Remove(Component& component);
    /// The component's class does not override this step: never call it again.
    static void MarkIdle(Component& component, Pass pass);

    /// Starts whoever is waiting to, then steps in the order of enabling.
    static void Run(Pass pass);

    static void NotifyQuit();
    static void NotifyFocus(bool focused);

private:
    static void Leave(Component& component, Pass pass);
    static void CloseGaps(Pass pass);
    static void RunStarts();
};
