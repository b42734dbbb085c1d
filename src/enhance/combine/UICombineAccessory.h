#pragma once

#include "enhance/combine/UICombineBase.h"

/// Combines accessories of one grade into accessories of the next. Under the inventory window.
class UICombineAccessory : public UICombineBase {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Enhance/Combine/UICombineAccessory";

    void OnOpen() override;
    void OnClose() override;

private:
    void SetUp() override;

    REFLECT(UICombineAccessory, UICombineBase);
};
