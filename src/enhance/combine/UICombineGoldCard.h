#pragma once

#include "enhance/combine/UICombineBase.h"

/// Combines gold cards that are not worn. Under the inventory window.
class UICombineGoldCard : public UICombineBase {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UICombineGoldCard";

    void OnOpen() override;
    void OnClose() override;

private:
    void SetUp() override;

    /// The slot ids of the cards worn, as the screen opened.
    std::set<int32_t> equipped;

    REFLECT(UICombineGoldCard, UICombineBase);
};
