#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/PointerHandlers.h"

class Button;
class Control;
class Text;
struct _TABLE_CONDITION;

/// Locks a button or an area until a row of the condition table is met.
class UICondition : public Component, public ClickHandler {
public:
    /// The player's progress changed: looks again at the shown locks whose rows are of this type.
    static void CheckAllCondition(int32_t type);

    /// Redraws, and gives whether it is unlocked. With `ret`, a change is reported to `OnCondition`.
    bool CheckCondition(bool ret);
    /// Tells the player what it takes to unlock.
    void OnClickLockBtn();
    /// What that is: empty without a row, or if the row has no words for it (as a row of a player level has not).
    std::string Message();
    /// The row's type; 0 without a row.
    int32_t ConditionType();
    /// Whether it has a row that is not met. Unlike CheckCondition(), it changes nothing.
    bool IsLocked();
    /// Whether a tap on its own object tells the player what it takes; otherwise its lock button does.
    bool TellsOnTap() const { return !btnLock; }
    void Log();

    void OnPointerClick(const PointerEvent& event) override;

    uint32_t tableID = 0;
    Callback<> OnCondition;

private:
    const Shared<_TABLE_CONDITION>& Row();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> goLock;
    Ref<Button> btnLock;
    Ref<Text> txtMessage;
    Ref<SceneObject> goUnlock;
    /// Usable only while it is unlocked.
    std::vector<Ref<Control>> uiSelectable;
    Shared<_TABLE_CONDITION> tblCondition;
    bool enable = false;

    REFLECT(UICondition, Component, FIELDS(tableID),
            OPTIONAL_FIELDS(goLock, btnLock, txtMessage, goUnlock, uiSelectable), OPERATIONS(OnClickLockBtn, Log));
};
