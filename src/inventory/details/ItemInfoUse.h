#pragma once

#include "inventory/details/UIItemInfo.h"

class Button;
class ScrollView;

/// The details of whatever is not worn: what it is for, and a button to use it.
class ItemInfoUse : public Component {
public:
    void Init();
    void SetItemData();
    void OnUse();

    /// The button is greyed out while nobody listens.
    Callback<const UIItemInfo::Item&> onUse;

private:
    Ref<ScrollView> scrollRect;
    Ref<Text> textComment;
    Ref<Button> btnUse;
    Ref<UIItemInfo> uiItemInfo;

    REFLECT(ItemInfoUse, Component, FIELDS(scrollRect, textComment, btnUse), OPERATIONS(OnUse));
};
