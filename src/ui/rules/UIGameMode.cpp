/*
 * Applies a table row's setting for the current zone type to an object and its controls. Each
 * element does so once at its start and then again whenever the shared callback announces a zone
 * type.
 */
#include "ui/rules/UIGameMode.h"

#include "engine/widgets/Control.h"
#include "flow/state/GameData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

DEFINE_TYPE(UIGameMode);

namespace {

constexpr uint32_t kHidden = 2;
constexpr uint32_t kUnusable = 3;

Zelqor::Enum::eZONETYPE CurrentZoneType() {
    const Ref<GameData> game = GameData::Get();
    return game ? game->zoneType : Zelqor::Enum::ZONETYPE_NONE;
}

} // namespace

void UIGameMode::ChangeZoneType() {
    OnChangeZoneType(CurrentZoneType());
}

void UIGameMode::SetGameMode(Zelqor::Enum::eZONETYPE zoneType) {
    // With no zone type the element keeps its last state.
    if (zoneType == Zelqor::Enum::ZONETYPE_NONE || !tblGameMode)
        return;
    const uint32_t setting = tblGameMode->GetValue(zoneType);
    Object()->SetActive(setting != kHidden);
    for (const Ref<Control>& control : interatives)
        if (control)
            control->SetEnabled(setting != kUnusable);
}

void UIGameMode::OnStart() {
    tblGameMode = TableManager::instance().mTableGameMode.Find(gameModeID);
    if (!tblGameMode)
        return;
    interatives = Object()->GetComponents<Control>();
    // Children are searched, inactive ones included, only if the object has no control of its own.
    if (interatives.empty())
        interatives = GetComponentsInChildren<Control>(Inactive::Include);
    SetGameMode(CurrentZoneType());
    // Stays subscribed until destroyed, not just while active; otherwise a hidden element would
    // never hear of the zone type that shows it again.
    OnChangeZoneType += Bind(this, &UIGameMode::SetGameMode);
}

void UIGameMode::OnDestroy() {
    OnChangeZoneType -= Bind(this, &UIGameMode::SetGameMode);
}
