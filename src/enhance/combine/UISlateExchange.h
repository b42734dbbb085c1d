#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

class ItemSlot;
class Toggle;
class UISlateExchangeSlot;

/// Trades owned slates for the same slates of another element, one for one. One tab for each element, with its nine
/// slates. Loaded below the inventory window, from the slate page.
class UISlateExchange : public Component, public IClose {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UISlateExchange";

    /// A revealed element's tab shows its base element; a fusion's shows the first element.
    void OnOpen(int32_t tabType);
    void OnClose() override;
    void UpdateTab(int32_t tabType);
    /// Redraws the current tab.
    void UpdateTab() { UpdateTab(tabType); }
    void OnTab0(bool on) { OnTab(0, on); }
    void OnTab1(bool on) { OnTab(1, on); }
    void OnTab2(bool on) { OnTab(2, on); }
    void OnTab3(bool on) { OnTab(3, on); }
    void OnTab4(bool on) { OnTab(4, on); }
    void OnTab5(bool on) { OnTab(5, on); }
    void OnTab6(bool on) { OnTab(6, on); }
    void OpenSlot(const Ref<ItemSlot>& slot);

    static constexpr size_t kElements = 7;
    static constexpr size_t kTiers = 9;

private:
    void OnCreate() override;
    void OnTab(size_t index, bool on);

    /// The element tabs, and a blank one of their group last.
    std::vector<Ref<Toggle>> tabs;
    std::vector<Ref<ItemSlot>> slateSlots;
    Ref<UISlateExchangeSlot> uiSlateExchangeSlot;
    int32_t tabType = 0;
    /// The first tab that the layout shows.
    int32_t tabStart = 0;

    REFLECT(UISlateExchange, Component, FIELDS(tabs, slateSlots, uiSlateExchangeSlot),
            OPERATIONS(OnClose, OnTab0, OnTab1, OnTab2, OnTab3, OnTab4, OnTab5, OnTab6));
};
