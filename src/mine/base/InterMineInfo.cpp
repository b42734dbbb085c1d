/*
 * Opens the window of one mine, sets its title and leaves the rest of the drawing to uiMineInfo.
 * The mine is remembered from OnOpen so that OnClose can refresh that one building on the map.
 */
#include "mine/base/InterMineInfo.h"

#include "engine/widgets/graphics/Text.h"
#include "mine/base/InterMineMap.h"
#include "mine/base/UIMineInfo.h"
#include "tables/Localize.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(InterMineInfo);

Ref<InterMineInfo> InterMineInfo::Opened() {
    return UGUIManager::GetOpened<InterMineInfo>();
}

void InterMineInfo::OnOpen(eARCANAMINE type) {
    InterBase::OnOpen();
    constexpr std::array<std::string_view, TOTAL_ARCANAMINE> kTitles{"UI_MineName_0002", "UI_MineName_0003",
                                                                     "UI_MineName_0004"};
    // The titles stand in the order of the enum's values. A type outside them leaves the title
    // unchanged instead of reading past the array.
    if (InRange(static_cast<int32_t>(type), TOTAL_ARCANAMINE))
        textTitle->SetText(Localize(kTitles[static_cast<size_t>(type)]));
    mineType = type;
    uiMineInfo->SetData(type);
}

void InterMineInfo::UpdateData() {
    uiMineInfo->UpdateData();
}

void InterMineInfo::OnClose() {
    InterBase::OnClose();
    // The window can be closed while no map is open; then there is nothing to refresh.
    if (const auto map = InterMineMap::Opened()) {
        map->UpdateMineData(mineType);
        map->UpdateRecevieAllButton();
    }
}
