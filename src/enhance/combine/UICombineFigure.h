#pragma once

#include "enhance/combine/UICombinePiece.h"

/// Combines figures that are not worn. Under the inventory window.
class UICombineFigure : public UICombinePiece {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UICombineFigure";

private:
    const Traits& GetTraits() const override;
    void SetUp() override;

    REFLECT(UICombineFigure, UICombinePiece);
};
