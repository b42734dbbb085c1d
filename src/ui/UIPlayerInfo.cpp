/*
 * Shows the player's picture, name, level and frame rate, and keeps counters that all instances
 * share. Both ErrorSign overloads go through Count, which raises a counter, rebuilds the summary
 * under a lock and tells the console through hooks. The widget reads the counters in OnCreate to
 * turn its sign, so later counts do not move it. OnCreate also fills in the picture, but name and
 * level wait for a call of UpdateData.
 */
#include "ui/UIPlayerInfo.h"

#include "engine/text/RichText.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/UICommon.h"
#include "ui/UIHooks.h"
#include "ui/UILevelInfo.h"
#include "ui/panels/InterBase.h"

DEFINE_TYPE(UIPlayerInfo);

namespace {

/// Of the newest frame, in the average behind the frame rate.
constexpr float kFrameWeight = 0.1f;
constexpr float kDegreesPerCounter = -30;

/// ErrorSign(0) shares the slot of the last log level.
constexpr int32_t kSignOffset = ToInt(LogLevel::Exception);
// The first slot after the log's levels, where ErrorSign(1) lands.
constexpr int32_t kFailedRequests = kSignOffset + 1;

std::array<std::atomic<int32_t>, UIPlayerInfo::kCounterCount> errorCount;

/// Also held while the console is told, so that an older summary never overtakes a newer one.
std::mutex summaryLock;
std::string strErrorCount;

// The counter goes up before the lock is taken, so a summary may already include messages of
// threads that still wait for it. Both hooks run under the lock, which is not recursive: a
// listener that logs would come back here on the same thread and try to take it again.
void Count(int64_t slot, const Callback<>& forward = {}) {
    if (!InRange(slot, errorCount.size()))
        return;
    ++errorCount[slot];

    const auto logged = [](LogLevel level) { return errorCount[ToInt(level)].load(); };
    const std::scoped_lock lock(summaryLock);
    try {
        strErrorCount = Format("{0}, {1}, {2} Exception: {3} Assert: {4} Packet: {5}", logged(LogLevel::Info),
                               logged(LogLevel::Warning), logged(LogLevel::Error), logged(LogLevel::Exception),
                               logged(LogLevel::Assert), errorCount[kFailedRequests].load());
        // The console gets the message before the summary that counts it. If this throws, the
        // summary is stored but not announced.
        forward();
        UIHooks::errorSummaryChanged(strErrorCount);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): logging it would lead back here
    }
}

} // namespace

void UIPlayerInfo::OnCreate() {
    showFPS = textFPS->Object()->Parent()->ActiveSelf();
    ShowErrorSign();
    UpdateProfile();
}

void UIPlayerInfo::ShowErrorSign() {
    // The lowest slot above zero wins: slot 3 turns the sign to -90 degrees, whatever the later
    // slots hold. With all at zero the sign is left as it is.
    for (int32_t slot = 0; slot < kCounterCount; ++slot) {
        if (ErrorCount(slot) > 0) {
            parentSign->SetActive(true);
            parentSign->SetLocalEulerAngles({0, 0, kDegreesPerCounter * static_cast<float>(slot)});
            return;
        }
    }
}

void UIPlayerInfo::OnUpdate() {
    if (!showFPS)
        return;
    // Goes a tenth of the way to the newest frame: an average of 0.020 s and a frame of 0.030 s
    // give 0.021 s, or about 48 frames per second. The average starts at 0 and needs some frames
    // to settle.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kFrameWeight;
    fps = deltaTime > 0 ? 1 / deltaTime : 0;
    textFPS->SetText(Format("{0:0.}", fps));
}

void UIPlayerInfo::UpdateData() {
    const auto& player = GameData::Inst()->UserData();
    textName->SetText(RichText::Literal(player->szNickName));
    uiLevelInfo->SetLevel(player->llPoint.At(Zelqor::Enum::LEVEL), player->llPoint.At(Zelqor::Enum::LEVEL2));
    textTitle->SetText("");
}

void UIPlayerInfo::UpdateProfile() {
    // Hidden first, so that a profile ID without a row does not leave the previous picture on
    // show.
    profile->SetColor(UICommon::colorEmpty);
    if (const auto row = TableManager::instance().mTableProfile.Find(GameData::Inst()->UserData()->nProfileID)) {
        GameData::SetAtlasImage(profile, "Profile", row->szImage);
        profile->SetColor({1, 1, 1, 1});
    }
}

void UIPlayerInfo::SetShowFPS(bool value) {
    showFPS = value;
    textFPS->Object()->Parent()->SetActive(value);
}

void UIPlayerInfo::OnCharacter() {
    UGUIManager::Open("InterCharacter");
}

void UIPlayerInfo::ErrorSign(int32_t index) {
    // Widened before the addition, so that a huge index cannot overflow and instead fails the
    // range check in Count.
    Count(int64_t{index} + kSignOffset);
}

void UIPlayerInfo::ErrorSign(LogLevel type, std::string_view condition, std::string_view stackTrace) {
    Count(ToInt(type), [&] { UIHooks::messageLogged(type, condition, stackTrace); });
}

void UIPlayerInfo::ErrorSignInit() {
    for (std::atomic<int32_t>& counter : errorCount)
        counter = 0;
}

int32_t UIPlayerInfo::ErrorCount(int32_t slot) {
    return InRange(slot, errorCount.size()) ? errorCount[slot].load() : 0;
}

std::string UIPlayerInfo::ErrorSummary() {
    // The copy is made under the lock, since another thread may be rewriting the string in Count.
    const std::scoped_lock lock(summaryLock);
    return strErrorCount;
}
