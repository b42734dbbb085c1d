/*
 * Draws an attendance board from the player's record. The day the record stands on gives the
 * attendance type, the type picks the row with the titles and banner, and the day cells are then
 * rebuilt as copies of the template that Init hides. Each drawing clears the earlier cells first,
 * so SetData can be called again with a newer record. The day left in rewardItemID is what tells
 * the window whether there is something to claim.
 */
#include "core/GameUtils.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/state/player/TimedData.h"
#include "quests/attend/InterAttend.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

DEFINE_TYPE(UIAttend);
DEFINE_TYPE(ItemAttend);

using namespace Zelqor::Enum;

namespace {

/// A board that names its first day shows that day and the next ones that exist, up to two weeks of them.
constexpr uint32_t kDaysFromStart = 14;

} // namespace

void ItemAttend::SetAttend(const Shared<_TABLE_ATTENDANCE>& tbl, bool bCheck) {
    // Without a row the cell keeps what it showed before.
    if (!tbl)
        return;
    textDate->SetText(Localize(tbl->szAttendanceName));
    check->SetActive(bCheck);
    itemSlot->SetTableCount(tbl->dwCompensationReward, tbl->dwCompensationCount);
}

void ItemAttend::SetAttendReward(int32_t attendID) {
    if (const auto tbl = TableManager::instance().mTableAttendacne.Find(static_cast<uint32_t>(attendID)))
        itemSlot->SetTableCount(tbl->dwCompensationReward, tbl->dwCompensationCount);
}

void UIAttend::Init() {
    baseItem->Object()->SetActive(false);
}

void UIAttend::SetData(const Shared<Zelqor::Struct::_ATTEND_DATA>& attendData) {
    if (!attendData)
        return;
    auto& tables = TableManager::instance();
    // An id of 0 or less is not looked up, since a negative one would turn into a huge unsigned
    // id. With no day found, the titles and cells stay as they are, but rewardItemID is still
    // updated below.
    const auto day = attendData->nAttendID > 0
                         ? tables.mTableAttendacne.Find(static_cast<uint32_t>(attendData->nAttendID))
                         : nullptr;
    if (day) {
        Shared<_TABLE_ATTENDANCECALL> call;
        for (const Shared<_TABLE_ATTENDANCECALL>& each : tables.mTableAttendacneCall.Values())
            if (each->dwAttendanceType == day->dwAttendanceType) {
                // The first row of the type wins; later ones are ignored.
                call = each;
                break;
            }
        // Without a board of its type the titles and the banner stay as they were; the days are shown all the same.
        if (call) {
            title_1->SetText(call->Title_1());
            title_2->SetText(call->Title_2());
            if (period)
                period->SetText(
                    Localize("UI_IG_Attendance33", call->endTime.Year(), call->endTime.Month(), call->endTime.Day()));
            GameData::SetAtlasImage(banner, "Banner", call->szImage);
        }
        const Ref<SceneObject> content = scrollRect->Content()->Object();
        GameUtils::DestroyActiveChild(content, 0);
        const auto addCell = [&](const Shared<_TABLE_ATTENDANCE>& row) {
            const Ref<ItemAttend> cell = Instantiate(baseItem, content);
            // The copy comes from the hidden template, so it has to be switched on itself.
            cell->Object()->SetActive(true);
            cell->Object()->SetName(std::to_string(row->dwID));
            // Ids are compared, so a record at 105 checks 101 to 105 and leaves 106 unchecked. The
            // reached day is checked even while its reward is still waiting.
            cell->SetAttend(row, static_cast<uint32_t>(attendData->nAttendID) >= row->dwID);
        };
        // A start of 101 tries ids 101 to 114, skipping gaps, without looking at each row's type.
        // With no start, the rows of the day's type are listed in table order.
        if (call && call->dwStartID != 0) {
            for (uint32_t offset = 0; offset < kDaysFromStart; ++offset)
                if (const auto row = tables.mTableAttendacne.Find(call->dwStartID + offset))
                    addCell(row);
        } else {
            for (const Shared<_TABLE_ATTENDANCE>& row : tables.mTableAttendacne.Values())
                if (row->dwAttendanceType == day->dwAttendanceType)
                    addCell(row);
        }
    }
    rewardItemID = attendData->eAttendState == ATTENDSTATE_REWARD ? attendData->nAttendID : 0;
}
