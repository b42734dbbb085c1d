/*
 * Shows a lock according to a table row and opens it when progress meets that row. An element that
 * is still locked when enabled joins a shared list, and leaves it when disabled. CheckAllCondition
 * goes through that list by row type and has each match redraw itself and report a change.
 */
#include "ui/rules/UICondition.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UICondition);

namespace {

/// The shown ones that were locked when they appeared.
std::vector<Ref<UICondition>> listCondition;

} // namespace

void UICondition::CheckAllCondition(int32_t type) {
    // Loops over a copy, because OnCondition may show or hide other elements and so change the
    // list.
    for (const Ref<UICondition>& condition : std::vector(listCondition))
        if (condition && condition->ConditionType() == type)
            Guarded([&] { condition->CheckCondition(true); });
}

bool UICondition::CheckCondition(bool ret) {
    // Without a row the element counts as unlocked, and its objects are left as they are.
    if (!Row())
        return true;
    // Stores the new state and keeps the old one to compare, so a lock that opens reports once and
    // a second check with the same result reports nothing.
    const bool wasUnlocked = std::exchange(enable, tblCondition->Enable());
    GameUtils::SetActive(goLock, !enable);
    GameUtils::SetActive(goUnlock, enable);
    if (txtMessage)
        txtMessage->SetText(tblCondition->Message());
    for (const Ref<Control>& control : uiSelectable)
        if (control)
            control->SetInteractable(enable);
    if (ret && enable != wasUnlocked)
        OnCondition();
    return enable;
}

void UICondition::OnClickLockBtn() {
    if (const std::string message = Message(); !message.empty())
        MessageBox::Set(message);
}

std::string UICondition::Message() {
    return Row() ? tblCondition->Message() : "";
}

void UICondition::OnPointerClick(const PointerEvent&) {
    if (TellsOnTap() && IsLocked())
        OnClickLockBtn();
}

bool UICondition::IsLocked() {
    return Row() && !tblCondition->Enable();
}

int32_t UICondition::ConditionType() {
    return Row() ? tblCondition->dwCondition_Type : 0;
}

void UICondition::Log() {
    if (Row())
        Log::Info(tblCondition->ToString());
}

const Shared<_TABLE_CONDITION>& UICondition::Row() {
    // A row once found is kept; a failed search is repeated at the next call.
    if (!tblCondition)
        tblCondition = TableManager::instance().mTableCondition.Find(tableID);
    return tblCondition;
}

void UICondition::OnCreate() {
    if (btnLock)
        btnLock->click.AddListener(Bind(this, &UICondition::OnClickLockBtn));
}

void UICondition::OnEnable() {
    // The order matters: an element already unlocked skips the check, and one found unlocked now
    // is not listed. Passing false draws the first state without calling OnCondition.
    if (!enable && !CheckCondition(false) && std::ranges::count(listCondition, Ref(this)) == 0)
        listCondition.emplace_back(this);
}

void UICondition::OnDisable() {
    std::erase(listCondition, Ref(this));
}
