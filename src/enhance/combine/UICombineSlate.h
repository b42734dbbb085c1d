#pragma once

#include "enhance/combine/UICombineBase.h"

/// Combines slates of one element. Under the inventory window, opened on the slate page's tab.
class UICombineSlate : public UICombineBase {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UICombineSlate";

    /// A revealed element's tab shows its base element's slates in their revealed look; a tab of no element closes the
    /// screen.
    void OnOpen(int32_t tabType);

private:
    void SetUp() override;
    void OnOpen() override;
    void ShowRevealed(const Ref<ItemSlot>& slot) const;

    bool bRevealSkin = false;

    REFLECT(UICombineSlate, UICombineBase);
};
