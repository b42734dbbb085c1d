#pragma once

#include "engine/widgets/controls/ScrollView.h"

/// A scroll view inside another. A drag along an axis that it does not scroll goes to its ancestors.
class UIMultiScrollRect : public ScrollView {
public:
    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void DoForParents(void (DragHandler::*handle)(const PointerEvent&), const PointerEvent& event) const;

    bool routeToParent = false;

    REFLECT(UIMultiScrollRect, ScrollView);
};
