#pragma once

#include "ui/panels/IClose.h"

class ScrollView;
class Text;

/// The notice on refunds that the windows which sell show from their refund button, in Korean only. A window loads it
/// under itself on first use.
class UIRefund : public Component, public IClose {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Shared/UIRefund";

    /// Shows the notice, loading its text the first time; does nothing unless the player reads Korean.
    void OpenRefund();
    void OnClose() override;

private:
    Ref<ScrollView> scrollRect;
    Ref<Text> text;
    /// Which country's notice, from the template.
    std::string nationCode;
    /// The notice once loaded, for the life of the window.
    std::optional<std::string> _refund;

    REFLECT(UIRefund, Component, FIELDS(scrollRect, text, nationCode), OPERATIONS(OnClose));
};
