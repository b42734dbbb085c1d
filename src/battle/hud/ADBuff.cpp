/*
 * Keeps the hub's buff buttons in step with the player's data. Buttons enter a shared list when
 * enabled, and the static calls reach them through it. UpdateData() fetches the buff's record,
 * then OnUpdate() counts it down in unscaled time and checks the marks once a second. A permanent
 * buff or owned ad removal replaces the countdown with the infinity mark.
 */
#include "battle/hud/ADBuff.h"

#include "battle/hud/popups/InterBuffPopup.h"
#include "core/GameUtils.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(ADBuff);

using Zelqor::Extensions_Struct::Find;

namespace {

constexpr int32_t kViewsPerDay = 5;
/// From a buff's id to that of its permanent form.
constexpr int32_t kPermanentOffset = 10;
constexpr int32_t kMinute = 60;

const Shared<Zelqor::Struct::_USER_DATA>& Player() {
    return GameData::Inst()->UserData();
}

bool OwnsAdRemoval() {
    return Player()->nCheckADDelete == 1;
}

} // namespace

void ADBuff::ADBuffUpdate() {
    for (const Ref<ADBuff>& button : ADBuffs)
        button->UpdateData();
}

void ADBuff::OpenADBuff(int32_t buffID) {
    const auto button = std::ranges::find_if(ADBuffs, [&](const auto& each) { return each->buffID == buffID; });
    if (button != ADBuffs.end())
        (*button)->OnClick();
}

int32_t ADBuff::ViewsLeft(int32_t buffID) {
    const auto viewed = Find(Player()->LimitCount, buffID);
    // Without a record all five are left; a recorded count of 7 is cut to 5 and gives 0, not -2.
    return kViewsPerDay - (viewed ? std::clamp(viewed->nCount, 0, kViewsPerDay) : 0);
}

bool ADBuff::HoldsPermanentForm(int32_t buffID) {
    // For buff 3 this looks for a record with id 13.
    return static_cast<bool>(Find(Player()->BuffData, buffID + kPermanentOffset));
}

void ADBuff::OnEnable() {
    // Enabling can happen repeatedly, but the button must be listed once. Disabling does not
    // remove it; only OnDestroy() does.
    if (std::ranges::count(ADBuffs, Ref(this)) == 0)
        ADBuffs.emplace_back(this);
    UpdateData();
}

void ADBuff::OnDestroy() {
    std::erase_if(ADBuffs, [this](const Ref<ADBuff>& button) { return !button || button.Get() == this; });
}

void ADBuff::UpdateData() {
    bPermanent = OwnsAdRemoval() || HoldsPermanentForm(buffID);
    _infinity->SetActive(bPermanent);
    GameUtils::SetActive(textTime, !bPermanent);
    if (bPermanent) {
        goOn->SetActive(true);
        _new->SetActive(false);
        return;
    }

    // An expired buff also stands as 0 and its text is already empty, so CountDown() writes only
    // for one with time left.
    lastTime = 0;
    textTime->SetText("");
    buffData = Find(Player()->BuffData, buffID);
    if (buffData)
        buffData->UpdateEndTime();
    CheckMarks();
}

void ADBuff::OnUpdate() {
    if (bPermanent || !Player())
        return;
    // Ad removal can be gained while the button shows; UpdateData() then sets bPermanent, and
    // later frames return above.
    if (OwnsAdRemoval()) {
        UpdateData();
        return;
    }
    CountDown();
    if (const auto second = static_cast<int32_t>(Time::Unscaled()); std::exchange(lastTimeNew, second) != second)
        CheckMarks();
}

bool ADBuff::IsRunning() const {
    return buffData && buffData->IsBuff();
}

void ADBuff::CountDown() {
    if (!IsRunning())
        return;
    buffData->remainTime -= Time::UnscaledDelta();

    constexpr float kLongest = 1e9f;
    // Clamped before the cast, since converting a float beyond the range of int32_t is undefined.
    const auto seconds = static_cast<int32_t>(std::clamp(buffData->remainTime, 0.0f, kLongest));
    // Both 150 and 120 seconds stand as 121 and read "2m", so the text is not rebuilt between
    // them; 60 still reads "60s".
    const bool inMinutes = seconds > kMinute;
    // One more keeps "1m" apart from "60s".
    const int32_t shown = inMinutes ? seconds / kMinute * kMinute + 1 : seconds;
    if (std::exchange(lastTime, shown) == shown)
        return;
    if (seconds > 0) {
        textTime->SetText(inMinutes ? Format("{0}m", seconds / kMinute) : Format("{0}s", seconds));
    } else {
        textTime->SetText("");
        goOn->SetActive(false);
    }
}

void ADBuff::CheckMarks() {
    const bool running = IsRunning();
    goOn->SetActive(running);
    _new->SetActive(!running && ViewsLeft(buffID) > 0);
    if (!running)
        textTime->SetText("");
}

void ADBuff::OnClick() {
    // A running buff opens the popup even with no views left.
    if (buffData && !IsRunning() && ViewsLeft(buffID) == 0)
        MessageBox::Set(TableHelper::GetLocalization("SYS_AD_00002"));
    else if (const auto popup = UGUIManager::GetUI<InterBuffPopup>())
        popup->OpenBuffPopup(buffID, IsRunning(), Bind(this, &ADBuff::UpdateData));
}
