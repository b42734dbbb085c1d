/*
 * Shows a raid's battle and passes the player's clicks back to whoever runs it. OnOpen stores
 * three callbacks, sets the battle's texture and fills both profiles; from then on SetState
 * decides which parts are visible, while SetHp and SetResult fill in strength and outcome. No
 * battle logic is kept here: the countdown is read from MineLootPvp::Inst at each update. Clear
 * has to come before a close that is meant to be final, because OnClose runs OnShut.
 */
#include "mine/looting/InterMineLootPvp.h"

#include "engine/render/gl/Texture.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/RawImage.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "mine/looting/MineLootPvp.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/InterfaceRows.h"

#include <cmath>

DEFINE_TYPE(InterMineLootPvp);
DEFINE_TYPE(InterMineLootPvp::Profile);

namespace {

/// A full team.
constexpr float kTeamSize = 5;

void ShowIf(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void InterMineLootPvp::Profile::SetProfile(uint32_t id, std::string_view name) {
    txtName->SetText(RichText::Literal(name));
    if (const auto row = TableManager::instance().mTableProfile.Find(id)) {
        imgProfile->Object()->SetActive(true);
        GameData::SetAtlasImage(imgProfile, "Profile", row->szImage);
    }
}

void InterMineLootPvp::Profile::SetHp(int32_t count) {
    // A share of the full team: 3 soldiers give 3 / 5 = 0.6. The float division matters, since
    // whole numbers would give 0 for 1 to 4 soldiers.
    sldHp->SetValue(static_cast<float>(count) / kTeamSize);
}

void InterMineLootPvp::OnOpen(const Shared<Zelqor::Struct::_MINE_LOOTING_DATA>& data, const Shared<Texture>& rt,
                              Callback<> exit, Callback<> skip, Callback<> shut, bool showMessage) {
    InterBase::OnOpen();
    OnExit = std::move(exit);
    OnSkip = std::move(skip);
    OnShut = std::move(shut);
    rawImage->SetTexture(rt);
    const auto& player = CurrentPlayer();
    // Place 0 is the player and place 1 the target; SetHp relies on the same order.
    if (const Ref<Profile> mine = profiles.size() > 0 ? profiles[0] : nullptr)
        mine->SetProfile(static_cast<uint32_t>(player.nProfileID), player.szNickName);
    if (const Ref<Profile> theirs = profiles.size() > 1 ? profiles[1] : nullptr; theirs && data)
        theirs->SetProfile(data->ProfileID, data->szNickName);
    SetState(showMessage ? State::Message : State::None);
}

void InterMineLootPvp::Open(bool showMessage) {
    InterBase::OnOpen();
    SetState(showMessage ? State::Message : State::None);
    // No battle stands behind this way of opening, so callbacks left from an earlier one must not
    // be run by a click or a close.
    Clear();
}

void InterMineLootPvp::OnClose() {
    // The base closes first because OnShut may open the window again; in the other order that
    // reopening would be undone at once.
    InterBase::OnClose();
    OnShut();
}

void InterMineLootPvp::SetState(State value) {
    state = value;
    ShowIf(goReady, state == State::Ready);
    ShowIf(goFight, state == State::Fight);
    ShowIf(goResult, state == State::Result);
    ShowIf(goMessage, state == State::Message);
    ShowIf(rawImage->Object(),
           state == State::Ready || state == State::Fight || state == State::Battle || state == State::Result);
    ShowIf(btnSkip, state == State::Battle);
}

void InterMineLootPvp::SetHp(bool attack, int32_t count) {
    const size_t side = attack ? 0 : 1;
    if (side < profiles.size() && profiles[side])
        profiles[side]->SetHp(count);
}

void InterMineLootPvp::SetResult(int32_t result) {
    // Sets only the win or lose part and the text; the result group itself shows through
    // SetState(State::Result), so a caller needs both.
    ShowIf(goResultWin, result != 0);
    ShowIf(goResultLose, result == 0);
    txtMessage->SetText(TableHelper::GetLocalization(result != 0 ? "UI_Plunder_0011" : "UI_Plunder_0012"));
}

void InterMineLootPvp::OnClickSkip() {
    OnSkip();
}

void InterMineLootPvp::OnClickExit() {
    OnExit();
}

void InterMineLootPvp::Clear() {
    OnExit = {};
    OnSkip = {};
    OnShut = {};
}

void InterMineLootPvp::OnUpdate() {
    const float remain = MineLootPvp::Inst ? MineLootPvp::Inst->GetRemainTime() : 0;
    // Cut towards zero: 59.9 shows 59, and the slight overrun of the last frame, such as -0.02,
    // shows 0.
    txtTime->SetText(Format("{0}", static_cast<int32_t>(std::trunc(remain))));
}
