#pragma once

#include "enhance/combine/UICombinePiece.h"

/// Combines gold cards that are not worn. Under the inventory window.
class UICombineGoldCard : public UICombinePiece {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UICombineGoldCard";

private:
    const Traits& GetTraits() const override;
    void SetUp() override;

    REFLECT(UICombineGoldCard, UICombinePiece);
};
