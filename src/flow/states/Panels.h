#pragma once

#include "ui/panels/InterBase.h"

/// For the flow's panels, each of which is needed once. Does nothing unless the panel is loaded.
template <class Panel>
void CloseAndRemove() {
    if (!UGUIManager::IsLoad<Panel>())
        return;
    UGUIManager::GetUI<Panel>()->OnClose();
    UGUIManager::RemoveUI<Panel>();
}
