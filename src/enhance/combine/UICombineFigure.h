#pragma once

#include "enhance/combine/UICombineBase.h"

/// Combines figures that are not worn. Under the inventory window.
class UICombineFigure : public UICombineBase {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UICombineFigure";

    void OnOpen() override;
    void OnClose() override;

private:
    void SetUp() override;

    /// The slot ids of the figures worn, as the screen opened.
    std::set<int32_t> equipped;

    REFLECT(UICombineFigure, UICombineBase);
};
