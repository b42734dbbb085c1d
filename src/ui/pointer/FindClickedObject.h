#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/PointerHandlers.h"

/// A developer aid that logs the path of whatever is clicked.
class FindClickedObject : public Component, public ClickHandler {
public:
    /// Puts one on every object in the UI root's layers...
    static void AddComponent();
    /// ...and takes them all away again.
    static void DeleteComponent();

    void OnPointerClick(const PointerEvent& event) override;

    REFLECT(FindClickedObject, Component);
};
