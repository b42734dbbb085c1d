#pragma once

#include "protocol/enums/MineEnums.h"
#include "ui/panels/InterBase.h"

class Text;
class UIMineInfo;

/// One mine of the base: its level, the next level or expansion with its cost, its storage and the sweep.
class InterMineInfo : public InterBase {
public:
    /// The open window, or null.
    static Ref<InterMineInfo> Opened();

    void OnOpen(Zelqor::Enum::eARCANAMINE type);
    /// The storage part again, from the current record.
    void UpdateData();
    /// Also redraws the mine's building and the collect-all button of the base's map.
    void OnClose() override;

private:
    Ref<Text> textTitle;
    Ref<UIMineInfo> uiMineInfo;
    Zelqor::Enum::eARCANAMINE mineType{};

    REFLECT(InterMineInfo, InterBase, FIELDS(textTitle, uiMineInfo), OPERATIONS(OnClose));
};
