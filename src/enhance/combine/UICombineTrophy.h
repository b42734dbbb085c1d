#pragma once

#include "enhance/combine/UICombineBase.h"

/// Combines two trophies at their highest enchant into one. Under the trophy window.
class UICombineTrophy : public UICombineBase {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UICombineTrophy";

    void OnOpen() override;

private:
    void SetUp() override;
    /// Only a trophy of the first one's sub-grade, unless that one has none.
    bool OnAddTrophy(InvenKey key) const;

    /// The slot ids of the trophies worn, as the screen opened.
    std::set<int32_t> equipped;

    REFLECT(UICombineTrophy, UICombineBase);
};
