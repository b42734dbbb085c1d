#pragma once

#include "engine/Prelude.h"
#include "ui/panels/IClose.h"

class Button;
class Text;
struct _TABLE_SUMMONSTORE;

/// What the popups of a kind of summon's rates share: the levels of the kind, one page each, and the lines of rates.
class UISummonRateBase : public Component, public IClose {
public:
    /// A line of the rates: its name and its value.
    struct RateData {
        Ref<SceneObject> go;
        Ref<Text> textName;
        Ref<Text> textValue;
        RECORD(RateData, FIELDS(go, textName, textValue));
    };

    /// A rate of the table as a percentage: 12345 is "1.2345%".
    static std::string FormatRate(int64_t rate);

    /// Shows the kind's levels, on the page of `level`.
    void OnOpen(int32_t summonIndex, int32_t summonType, int32_t level);
    /// Draws the page shown.
    virtual void UpdateSummon() {}
    void OnPreSummon();
    void OnNextSummon();
    void OnClose() override;

    int32_t summonIndex = 0;
    int32_t summonType = 0;
    int32_t index = 0;
    std::vector<uint32_t> list;

protected:
    /// The row of the page shown; null when there is none.
    Shared<_TABLE_SUMMONSTORE> PageRow() const;
    /// Shows a line for each reward of the row, with the name of its item and its rate.
    void ShowRewardRates(const _TABLE_SUMMONSTORE& row);
    void SetLine(size_t line, std::string_view name, std::string_view value);

    Ref<Text> textSummonName;
    Ref<Text> textMessage;
    std::vector<RateData> rateDatas;
    Ref<Button> buttonPre;
    Ref<Button> buttonNext;

    REFLECT(UISummonRateBase, Component, FIELDS(textSummonName, textMessage, rateDatas),
            OPTIONAL_FIELDS(buttonPre, buttonNext), OPERATIONS(OnPreSummon, OnNextSummon, OnClose));
};
