/*
 * Shows the player's portrait and lets the player pick another. The picker builds one item per
 * portrait row of the profile table; a tapped item reports its number to the picker, which moves
 * the mark and keeps the number until it is confirmed. The server's reply, not the tap, changes
 * the player record, and the loaded windows that show the portrait are then redrawn. The separate
 * widget asks the server for its picture whenever it is enabled.
 */
#include "social/profile/InterProfileImage.h"

#include "battle/hud/InterInGame.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "growth/character/InterCharacter.h"
#include "net/PacketManager.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/StoreReply.h"
#include "ui/UIPlayerInfo.h"

DEFINE_TYPE(InterProfileImage);
DEFINE_TYPE(UIProfileImageItem);
DEFINE_TYPE(ProfileImage);

using Zelqor::Packet::_PACKET_RESPONSE_CHANGE_PROFILE;
using Zelqor::Packet::_PACKET_RESPONSE_PROFILE;

namespace {

constexpr int32_t kPortrait = 1;
constexpr int32_t kLocked = 1;
constexpr std::string_view kAtlas = "Profile";

} // namespace

// A portrait

void UIProfileImageItem::SetData(const Shared<_TABLE_PROFILE>& tbl) {
    // Kept as the number that a tap hands to the picker; it matches the key of the picker's item
    // map.
    profileNum = static_cast<int32_t>(tbl->dwID);
    GameData::SetAtlasImage(image, kAtlas, tbl->szImage);
    const bool locked = tbl->dwProvide == kLocked;
    GameUtils::SetActive(lockImg, locked);
    if (const Ref<Button> button = GetComponent<Button>())
        button->SetInteractable(!locked);
}

void UIProfileImageItem::OnChgangeProfile() {
    if (picker)
        picker->ChangeSelectedNum(profileNum);
}

void UIProfileImageItem::Select(bool selected) {
    GameUtils::SetActive(selectImage, selected);
}

// The widget

void ProfileImage::OnEnable() {
    SetData();
}

void ProfileImage::SetData() {
    Network::Packets().Send_Profile(
        HandleReply([widget = Ref(this)](const _PACKET_RESPONSE_PROFILE& reply) {
            // The reply can come after the widget is gone, so the captured reference is tested
            // before use.
            if (!widget)
                return;
            // A portrait without a row keeps the picture that was there.
            if (const auto row = TableManager::instance().mTableProfile.Find(static_cast<uint32_t>(reply.nProfileID)))
                GameData::SetAtlasImage(widget->image, kAtlas, row->szImage);
            widget->image->Object()->SetActive(true);
        }),
        GameData::Inst()->playerID);
}

void ProfileImage::OnClickProfile() {
    if (onClickProfile)
        onClickProfile(Ref(this));
}

// The picker

void InterProfileImage::OnOpen() {
    // The template is hidden before the rebuild, so that only its filled copies show.
    uiProfileImageItem->Object()->SetActive(false);
    InterBase::OnOpen();
    SetProfileImage();
}

void InterProfileImage::OnClose() {
    InterBase::OnClose();
}

void InterProfileImage::SetProfileImage() {
    // Starting from the player record drops a choice that was made earlier but not confirmed.
    nSelectedProfile = GameData::Inst()->UserData()->nProfileID;
    // The map is emptied before its objects are destroyed, so it keeps no references to the old
    // items.
    dicProfileImageItem.clear();
    GameUtils::DestroyActiveChild(uiProfileImageItemTr, 0);
    std::vector<Shared<_TABLE_PROFILE>> rows;
    for (const Shared<_TABLE_PROFILE>& row : TableManager::instance().mTableProfile.Values())
        if (row->dwImageType == kPortrait)
            rows.push_back(row);
    // Sorting by id makes the display order independent of the order in which the table yields its
    // rows.
    std::ranges::sort(rows, {}, &_TABLE_PROFILE::dwID);
    for (const Shared<_TABLE_PROFILE>& row : rows) {
        const Ref<UIProfileImageItem> item = Instantiate(uiProfileImageItem, uiProfileImageItemTr);
        item->Object()->SetName(Format("portrait{0}", row->dwID));
        item->picker = Ref(this);
        item->SetData(row);
        // Shown only once the picker and the row's data are set, so a tap finds both.
        item->Object()->SetActive(true);
        item->Select(static_cast<int32_t>(row->dwID) == nSelectedProfile);
        dicProfileImageItem[static_cast<int32_t>(row->dwID)] = item;
    }
}

// Changes the local choice alone; nothing is sent until OnConfirm. Every mark is cleared first, so
// at most one item stays marked. A number without an item leaves none marked.
void InterProfileImage::ChangeSelectedNum(int32_t num) {
    nSelectedProfile = num;
    for (const auto& [id, item] : dicProfileImageItem)
        item->Select(false);
    if (const auto found = dicProfileImageItem.find(num); found != dicProfileImageItem.end())
        found->second->Select(true);
}

void InterProfileImage::OnConfirm() {
    // While a change is still awaiting its reply, another confirmation is ignored.
    if (Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_CHANGE_PROFILE>())
        return;
    Network::Packets().Send_Change_Profile(
        HandleReply([picker = Ref(this)](const _PACKET_RESPONSE_CHANGE_PROFILE& reply) {
            // A refusal carries the portrait that stays.
            StoreProfile(reply.nProfileID);
            // The record is stored before this test, so the reply counts even if the picker is
            // gone by then.
            if (picker)
                picker->OnClose();
        }),
        nSelectedProfile);
}

void InterProfileImage::StoreProfile(int32_t nProfileID) {
    // Written before the redraws, so that a window reading the record finds the new portrait.
    // Windows that are not loaded are skipped.
    GameData::Inst()->UserData()->nProfileID = nProfileID;
    if (const Ref<InterCharacter> sheet = UGUIManager::GetLoaded<InterCharacter>())
        sheet->UpdateProfile();
    if (const Ref<InterInGame> hub = UGUIManager::GetLoaded<InterInGame>())
        if (hub->uiPlayerInfo)
            hub->uiPlayerInfo->UpdateProfile();
}
