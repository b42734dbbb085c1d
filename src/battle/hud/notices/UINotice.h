#pragma once

#include "engine/Prelude.h"

class ScrollView;
class Text;
class UIRect;

/// The line along which the server's notices scroll, one after the other.
class UINotice : public Component {
public:
    /// Queues it on the hub's line.
    static void Add(std::string_view text);

private:
    void OnLateUpdate() override;
    void Pop();

    Ref<SceneObject> top;
    Ref<ScrollView> scrollRect;
    Ref<Text> text;
    Ref<UIRect> layoutRoot;
    /// How far the notice has scrolled; 1 while there is none.
    float rate = 1;
    /// Seconds for the whole notice.
    float timeLength = 1;
    bool bDirty = false;
    std::deque<std::string> list;

    REFLECT(UINotice, Component, FIELDS(top, scrollRect, text, layoutRoot));
};
