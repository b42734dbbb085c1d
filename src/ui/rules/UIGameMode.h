#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/BattleEnums.h"

class Control;
struct _TABLE_GAMEMODE;

/// Shows, disables or hides its object according to the kind of zone being played, by a row of the game-mode table.
class UIGameMode : public Component {
public:
    /// Announces the client state's zone type to every element.
    static void ChangeZoneType();

    void SetGameMode(Zelqor::Enum::eZONETYPE zoneType);

    static inline Callback<Zelqor::Enum::eZONETYPE> OnChangeZoneType;
    uint32_t gameModeID = 0;

private:
    void OnStart() override;
    void OnDestroy() override;

    std::vector<Ref<Control>> interatives;
    Shared<_TABLE_GAMEMODE> tblGameMode;

    REFLECT(UIGameMode, Component, FIELDS(gameModeID));
};
