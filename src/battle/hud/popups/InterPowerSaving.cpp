/*
 * Runs the power saving screen: opening it switches the game to saving, restarts the tallies and
 * begins a refresh every second, and closing it undoes the switch and stops the refresh. Dragging
 * the slider almost to its end closes it. Battle results and rewards come in through the
 * UpdateGameInfo overloads, which add to the tallies and redraw their block. Stage, clears,
 * rewards and system state are drawn separately, so each can change alone.
 */
#include "battle/hud/popups/InterPowerSaving.h"

#include "battle/camera/CameraManager.h"
#include "battle/sound/AudioManager.h"
#include "battle/stage/StageManager.h"
#include "core/GameUtils.h"
#include "engine/os/Device.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/state/player/UserData.h"
#include "quests/events/InterWinterEvent.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/badges/BadgeManager.h"
#include "ui/layout/active/ShowOnly.h"
#include "ui/pointer/DragEventHandler.h"

DEFINE_TYPE(InterPowerSaving);

namespace {

constexpr int32_t kGoldItem = 2;
constexpr int32_t kEnchantStoneItem = 3;
constexpr int32_t kExperienceItem = 99;
constexpr int32_t kAwakeningExperienceItem = 102;

constexpr float kUnlockAt = 0.98f;
constexpr int32_t kSlowestFrameRate = 0;

template <class... Args>
std::string Worded(std::string_view key, const Args&... arguments) {
    return Format(TableHelper::GetLocalization(key), arguments...);
}

/// A device without a battery counts as full.
int32_t BatteryPercent() {
    // A negative level means no reading. The cast cuts off the fraction, so 0.5 gives 50.
    const float level = Device::BatteryLevel();
    return level < 0 ? 100 : static_cast<int32_t>(level * 100);
}

/// 0 for the top quarter, 3 for the bottom one.
size_t BatteryPicture(int32_t percent) {
    // The bounds belong to the lower picture: 76 gives 0, while 75 gives 1 and 25 gives 3.
    return percent > 75 ? 0 : percent > 50 ? 1 : percent > 25 ? 2 : 3;
}

// Used for both directions, so whatever is switched on here for saving must also be switched back
// when `saving` is false.
void SavePower(bool saving) {
    // Stored before the calls below, so that whichever of them reads the flag finds the new state.
    GameData::Inst()->isPowerSaving = saving;
    if (saving)
        UserSetting::SetFPS(kSlowestFrameRate);
    else
        UserSetting::SetFPS();
    if (CameraManager::Inst)
        CameraManager::Inst->SetActiveSceneCamera();
    AudioManager::instance()->SetMute(saving);
    if (saving)
        BadgeManager::StopCheck();
    else
        BadgeManager::StartCheck();
    // The event layer may not be there, in which case there is no effect to switch.
    if (const Ref<InterWinterEvent> layer = UGUIManager::GetUI<InterWinterEvent>())
        layer->EnableEventEffect(!saving);
}

} // namespace

void InterPowerSaving::OnCreate() {
    const auto drags = slider->Object()->AddComponent<DragEventHandler>();
    drags->OnDragBegin = [self = Ref(this)](const PointerEvent&) { self->isDrag = true; };
    drags->OnDragEnd = [self = Ref(this)](const PointerEvent&) { self->isDrag = false; };
    // Tested while the drag goes on, so the screen closes as soon as the value passes 0.98,
    // without waiting for the release.
    drags->OnDraging = [self = Ref(this)](const PointerEvent&) {
        if (self->slider->GetValue() > kUnlockAt)
            self->OnClose();
    };
}

void InterPowerSaving::OnUpdate() {
    // The handle slides back only when nobody holds it. At a speed of 2, a slider let go at 0.5
    // needs about a quarter of a second.
    if (!isDrag && slider->GetValue() != 0)
        slider->SetValue(slider->GetValue() - Time::Delta() * sliderRollbackSpeed);
}

void InterPowerSaving::OnOpen() {
    InterBase::OnOpen();
    SavePower(true);
    slider->SetValue(0);
    // Reset here because closing happens in the middle of a drag, and a flag left true would keep
    // the slider from sliding back.
    isDrag = false;
    ResetTallies();

    // Without a stage manager the stage counts as not passing, which selects the second picture.
    ShowStage(GameData::Inst()->UserData()->nZone, StageManager::Inst && StageManager::Inst->Pass());
    ShowExperienceKind();
    UpdateGameInfo();
    UpdateRewardInfo();
    UpdateSystemInfo();
    // Cancelled first, so that opening twice in a row does not leave two timers running.
    CancelInvoke();
    // The method is found by name, so the string must match the entry in OPERATIONS. The first
    // call comes after a second, which is why the block is drawn directly above.
    InvokeRepeating("UpdateSystemInfo", 1, 1);
}

void InterPowerSaving::OnClose() {
    InterBase::OnClose();
    SavePower(false);
    DestroyRewardSlots();
    CancelInvoke();
}

// Must run before the blocks are drawn in OnOpen, or they would show the figures of the last
// session.
void InterPowerSaving::ResetTallies() {
    startTime = Time::LocalNow();
    DestroyRewardSlots();
    listReward.clear();
    points = {};
    clearTime = 0;
    clearCount = totalClearCount = failCount = 0;
}

void InterPowerSaving::DestroyRewardSlots() {
    // The exchange empties the member before the first slot goes, so `listItem` never refers to a
    // slot that is being destroyed.
    for (const Ref<ItemSlot>& slot : std::exchange(listItem, {}))
        GameUtils::HideDestroy(slot->Object());
}

// An unknown zone leaves the stage text as it was, but the progress picture still changes.
void InterPowerSaving::ShowStage(uint32_t zoneID, bool pass) {
    if (const auto zone = TableManager::instance().mTableZone.Find(zoneID))
        textCurrentStage->SetText(Worded("UI_InterPowerSaving_00003", zone->dwZoneChapter, zone->dwZoneStage));
    ShowOnly(imgStageProgress, pass ? 0 : 1);
}

// Called at opening only, so the label and icon stay the same until the next one. Both kinds of
// experience add to one total.
void InterPowerSaving::ShowExperienceKind() {
    const bool awakened = Zelqor::Extensions_Packet::IsMaxLevel(GameData::Inst()->UserData());
    const int32_t itemID = awakened ? kAwakeningExperienceItem : kExperienceItem;
    textExpType->SetText(TableHelper::GetItemName(itemID));
    GameData::SetIcon(imgEXP, TableHelper::ItemIconID(itemID));
}

void InterPowerSaving::UpdateSystemInfo() {
    const DateTime now = Time::LocalNow();
    textCurrentTime->SetText(now.ToString("h:mm tt"));

    const int32_t percent = BatteryPercent();
    GameUtils::SetActive(imgCharging, Device::IsCharging());
    textBattery->SetText(Worded("UI_InterPowerSaving_00014", percent));
    // The index runs from 0 to 3, so `spriteBattery` needs four names; `at` throws if there are
    // fewer.
    imgBatteryStatus->SetSpriteName(spriteBattery.at(BatteryPicture(percent)));

    const TimeSpan elapsed = now - startTime;
    // Total hours do not start over after a day: 25 and a half hours give 25, with 30 minutes
    // beside it.
    const auto hours = static_cast<int32_t>(elapsed.TotalHours());
    textElapsedTime->SetText(Worded("UI_InterPowerSaving_00015", hours, elapsed.Minutes()));
}

void InterPowerSaving::UpdateGameInfo(int32_t result, uint32_t nextZone, bool repeat, float battleTime) {
    if (result <= 0) {
        ++failCount;
    } else {
        ++totalClearCount;
        // `repeat` carries `Pass`, so true means advancing and false means staying on the stage.
        // Two clears of 20 and 30 seconds with false and one of 50 with true give a total of 3 and
        // an average of 25.
        if (!repeat) {
            ++clearCount;
            clearTime += battleTime;
        }
    }
    ShowStage(nextZone, repeat);
    UpdateGameInfo();
}

void InterPowerSaving::UpdateGameInfo() {
    // The test also keeps the average from dividing by zero before the first such clear.
    textClearTime->SetText(clearCount > 0
                               ? Worded("UI_InterPowerSaving_00018", clearTime / static_cast<float>(clearCount))
                               : Worded("UI_InterPowerSaving_00005", 0, 0));
    textClearCount->SetText(Worded("UI_InterPowerSaving_00008", totalClearCount));
    textFailCount->SetText(failCount > 0 ? Worded("UI_InterPowerSaving_00008", failCount) : "-");
}

void InterPowerSaving::UpdateGameInfo(const Rewards& rewardPoint, const Rewards& rewardItem) {
    // Points are sorted into the three totals where they fit, while items go straight to the list,
    // whatever their id. Null entries are skipped in both.
    for (const auto& reward : rewardPoint)
        if (reward)
            AddPoints(reward->nItemID, reward->nCount);
    for (const auto& reward : rewardItem)
        if (reward)
            AddReward(reward->nItemID, reward->nCount);
    UpdateRewardInfo();
}

void InterPowerSaving::AddPoints(int32_t itemID, int64_t count) {
    const auto addTo = [&](Total total) { points[total] = WrappingAdd(points[total], count); };
    if (itemID == kGoldItem)
        addTo(kGold);
    else if (itemID == kEnchantStoneItem)
        addTo(kEnchantStones);
    else if (itemID == kExperienceItem || itemID == kAwakeningExperienceItem)
        addTo(kExperience);
    else
        AddReward(itemID, count);
}

// Changes the tally only; the slots show it after the next UpdateRewardInfo. Counts of 5 and then
// 3 for one id make a single entry of 8, in its first place.
void InterPowerSaving::AddReward(int32_t itemID, int64_t count) {
    const auto known = std::ranges::find(listReward, itemID, &std::pair<int32_t, int64_t>::first);
    if (known != listReward.end())
        known->second = WrappingAdd(known->second, count);
    else
        listReward.emplace_back(itemID, count);
}

void InterPowerSaving::UpdateRewardInfo() {
    textGold->SetText(GameUtils::GetDigitNumber(points[kGold]));
    textEXP->SetText(GameUtils::GetDigitNumber(points[kExperience]));
    textEnchantStone->SetText(GameUtils::GetDigitNumber(points[kEnchantStones]));

    size_t used = 0;
    for (const auto& [itemID, count] : listReward) {
        if (count == 0)
            continue;
        // Slots are reused from the front and a new one is made only when they run out. Counts of
        // 4, 0 and 7 fill slots 0 and 1, since the zero takes none.
        if (used == listItem.size())
            listItem.push_back(Instantiate(baseItem, parent));
        const Ref<ItemSlot> slot = listItem[used++];
        slot->Object()->SetActive(true);
        slot->SetTableCount(itemID, count);
    }
    // Slots beyond those filled are hidden and kept for a later redraw.
    for (const Ref<ItemSlot>& spare : std::span(listItem).subspan(used))
        spare->Object()->SetActive(false);
}
