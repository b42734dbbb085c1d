#pragma once

#include "enhance/combine/UICombineBase.h"

/// Combines guardian cards that are not worn. Under the mine's exchange window.
class UICombineKeeperCard : public UICombineBase {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UICombineKeeperCard";

    void OnOpen() override;
    void OnClose() override;

private:
    void SetUp() override;

    /// The slot ids of the cards worn, as the screen opened.
    std::set<int32_t> equipped;

    REFLECT(UICombineKeeperCard, UICombineBase);
};
