#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/Packets.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "quests/attend/InterAttend.h"
#include "quests/missions/InterSpecialMission.h"
#include "quests/popup/InterQuestPopup.h"
#include "support/Replies.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

void SetQuest(uint32_t questID, eQUESTSTATE state, int32_t count) {
    if (const auto quest = Zelqor::Extensions_Struct::Find(Player().QuestData, questID)) {
        quest->nQuestState = state;
        quest->nCount = {count, 0};
    }
}

/// A daily quest to claim, one claimed and one under way; a repeat quest done twice over.
void SomeQuestsDone() {
    SetQuest(1, QUESTSTATE_REWARD, 20);
    SetQuest(2, QUESTSTATE_COMPLETE, 10);
    SetQuest(3, QUESTSTATE_REGIST, 2);
    SetQuest(102, QUESTSTATE_REWARD, 7);
}

/// The default check-in on its fourth day, claimed, and the time check-in closed.
void CheckedIn(bool timeRunning) {
    if (const auto record = Player().AttendData.At(ATTEND_DEFAULT)) {
        record->nAttendID = 204;
        record->eAttendState = ATTENDSTATE_COMPLETE;
    }
    if (const auto record = Player().AttendData.At(ATTEND_TIME_ATTEND); record && !timeRunning)
        record->nAttendID = 0;
}

/// The first day's missions finished, the first claimed, and stars for the first step of the bar.
void MissionsUnderWay() {
    SetQuest(2001, QUESTSTATE_COMPLETE, 1);
    SetQuest(2002, QUESTSTATE_REWARD, 3);
    Player().llPoint.TrySet(SPECIAL_MISSION_POINT, 40);
}

} // namespace

GALLERY_OPENS(InterQuestPopup) {
    SomeQuestsDone();
    UGUIManager::Open<InterQuestPopup>();
}

GALLERY_VIEW(InterQuestPopup_Repeat) {
    SomeQuestsDone();
    Gallery::Choose(UGUIManager::Open<InterQuestPopup>()->Object(), "tabRepeat");
}

GALLERY_OPENS(InterAttend) {
    CheckedIn(true);
    UGUIManager::Open<InterAttend>();
}

GALLERY_VIEW(InterAttend_New) {
    Gallery::Choose(UGUIManager::Open<InterAttend>()->Object(), "tabNew");
}

/// The second event's tab shows from its second day.
GALLERY_VIEW(InterAttend_Event) {
    if (const auto record = Player().AttendData.At(ATTEND_EVENT_SECOND))
        record->nAttendID = 402;
    Gallery::Choose(UGUIManager::Open<InterAttend>()->Object(), "tabEvent2");
}

GALLERY_VIEW(InterAttend_Time) {
    Gallery::Choose(UGUIManager::Open<InterAttend>()->Object(), "tabTime");
}

/// The time check-in is not running: its tab is greyed out and covered by the button that says so.
GALLERY_VIEW(InterAttend_TimeClosed) {
    CheckedIn(false);
    UGUIManager::Open<InterAttend>();
}

namespace {

/// The day's missions show once the server has answered for the day.
Ref<InterSpecialMission> OpenMissions(std::string_view tab = {}) {
    const auto window = UGUIManager::Open<InterSpecialMission>();
    if (!tab.empty())
        Gallery::Choose(window->Object(), tab);
    Gallery::Settle();
    Replies::Deliver(Replies::Answered<Zelqor::Packet::_PACKET_RESPONSE_SPECIAL_MISSION_LIST>());
    return window;
}

} // namespace

GALLERY_OPENS(InterSpecialMission) {
    MissionsUnderWay();
    OpenMissions();
}

GALLERY_VIEW(InterSpecialMission_Bar2) {
    MissionsUnderWay();
    OpenMissions("tab2");
}

GALLERY_VIEW(InterSpecialMission_Bar3) {
    MissionsUnderWay();
    OpenMissions("tab3");
}

/// What the week bar's last step, a box, holds.
GALLERY_VIEW(InterSpecialMission_Contents) {
    MissionsUnderWay();
    const auto window = OpenMissions();
    Gallery::Settle();
    window->OnClickReward();
}
