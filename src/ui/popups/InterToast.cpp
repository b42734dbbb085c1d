/*
 * Finds the notices whose threshold was just passed and shows them one after another. A notice
 * opens the panel if it is closed and otherwise queues, and a timer moves on to the next or
 * closes.
 */
#include "ui/popups/InterToast.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "engine/world/particles/UIParticles.h"
#include "flow/state/GameData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"

DEFINE_TYPE(InterToast);

namespace {

constexpr float kShownSeconds = 3;

} // namespace

void InterToast::CheckOpen(OPEN_TYPE type, int64_t value1, int64_t value2) {
    for (const Shared<_TABLE_OPEN_NOTICE>& row : TableManager::instance().mTableOpenNotice.Values()) {
        // The lower end is excluded, so a threshold is reported once as the value climbs. Going
        // from 3 to 5 reports 4 and 5, but not 3.
        const bool reached = row->dwConditionDetail > value1 && row->dwConditionDetail <= value2;
        if (row->dwGainConditionType != ToInt(type) || !reached)
            continue;
        const Ref<InterToast> panel = UGUIManager::GetUI<InterToast>();
        if (!panel)
            return;
        // Stage notices are held back until CheckDelayNotice is called.
        if (type == OPEN_TYPE::STAGE)
            panel->InputDelayNotice(row);
        else
            panel->InputNotice(row);
    }
}

void InterToast::InputNotice(const Shared<_TABLE_OPEN_NOTICE>& tblOpenNotice) {
    if (!tblOpenNotice)
        return;
    if (IsOpened())
        listOpenNotice.push_back(tblOpenNotice);
    else
        OnOpen(tblOpenNotice);
}

void InterToast::InputDelayNotice(const Shared<_TABLE_OPEN_NOTICE>& tblOpenNotice) {
    listDelayNotice.push_back(tblOpenNotice);
}

void InterToast::CheckDelayNotice() {
    for (const Shared<_TABLE_OPEN_NOTICE>& row : std::exchange(listDelayNotice, {}))
        InputNotice(row);
}

void InterToast::CheckNextNotice() {
    if (listOpenNotice.empty())
        return OnClose();
    // Copied before the pop, which would destroy the element that OnOpen's reference needs.
    const Shared<_TABLE_OPEN_NOTICE> next = listOpenNotice.front();
    listOpenNotice.pop_front();
    OnOpen(next);
}

void InterToast::OnOpen(const Shared<_TABLE_OPEN_NOTICE>& tblOpenNotice) {
    InterBase::OnOpen();
    GameData::SetIcon(imgIcon, tblOpenNotice->dwNoticeIcon);
    txtMessage->SetText(TableHelper::GetLocalization(tblOpenNotice->szOpenNotice));
    GameUtils::SetActive(fx, true);
    if (const Ref<ParticleSystem> effect = fx ? fx->Effect() : nullptr)
        effect->Play();
    // Drops the timer of the notice before, so that this one gets its full time.
    CancelInvoke();
    // Called by name, so renaming the method means changing this string too.
    Invoke("CheckNextNotice", kShownSeconds);
}

void InterToast::OnClose() {
    GameUtils::SetActive(fx, false);
    CancelInvoke();
    InterBase::OnClose();
}
