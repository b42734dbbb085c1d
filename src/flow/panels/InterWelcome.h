#pragma once

#include "ui/panels/InterBase.h"

class UIServerNode;

/// Shows the chosen server group and waits for a tap.
class InterWelcome : public InterBase {
public:
    void OnOpen() override;
    void OnEnter();

    Callback<> onEnterStart;

private:
    Ref<UIServerNode> uiServerNode;

    REFLECT(InterWelcome, InterBase, FIELDS(uiServerNode), OPERATIONS(OnEnter));
};
