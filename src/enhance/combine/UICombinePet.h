#pragma once

#include "enhance/combine/UICombineBase.h"

/// Combines pets of one grade into pets of the next. Under the pet window, which sets `onClosing`.
class UICombinePet : public UICombineBase {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UICombinePet";

    void OnOpen() override;
    void OnClose() override;

private:
    REFLECT(UICombinePet, UICombineBase);
};
