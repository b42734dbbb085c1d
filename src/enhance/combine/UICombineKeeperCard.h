#pragma once

#include "enhance/combine/UICombinePiece.h"

/// Combines guardian cards that are not worn. Under the mine's exchange window.
class UICombineKeeperCard : public UICombinePiece {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UICombineKeeperCard";

    /// Fetches the cards again only when a combine changed them.
    void OnClose() override;

private:
    const Traits& GetTraits() const override;

    REFLECT(UICombineKeeperCard, UICombinePiece);
};
