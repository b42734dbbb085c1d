/*
 * Fills a popup from one message record, waits for a press and reports the answer. SetData takes
 * the record, lays out text, items, input and buttons, and leaves the popup transparent until its
 * first update. Presses and the back key lead to ClickButton or Dismiss, and both drop the record
 * before the object goes. Holding a record is what marks a popup as open: the static count follows
 * it, and later presses find it null and do nothing.
 */
#include "ui/popups/MessagePopup.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/graphics/FadeGroup.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "ui/UICommon.h"
#include "ui/UIHooks.h"
#include "ui/UILocalization.h"
#include "ui/buttons/ButtonData.h"

DEFINE_TYPE(MessagePopup);

namespace {

using MessageData = MessageBox::MessageData;

// The message area is as tall as its text and these, up to a limit beyond which it scrolls.
/// For a message that brings no title of its own.
constexpr std::string_view kDefaultTitle = "UI_message_1";
constexpr float kTextRoom = 70;
constexpr float kItemsRoom = 166;
constexpr float kInputRoom = 60;
constexpr float kMaxMessageHeight = 400;

constexpr int32_t kLastCurrencyID = 1000;

// Ids up to kLastCurrencyID are read from the player's points and give a finished two-line text;
// higher ids give the needed count and the player's own item. With 200 points held and 500 needed,
// 200 >= 500 is false, so the held amount is coloured as too little. Without a player, a currency
// counts as 0 held and an item has no owned entry.
UIHooks::NeededItem Describe(const MessageData::NeededItem& need) {
    const Ref<GameData> game = GameData::Get();
    const auto player = game ? game->UserData() : nullptr;
    UIHooks::NeededItem item{.itemID = need.itemId};
    if (need.itemId <= kLastCurrencyID) {
        const int64_t owned = player ? player->llPoint.At(TableHelper::ItemPoint(need.itemId)) : 0;
        item.countText = Format("{0}\n/ {1}", UICommon::ColorHeld(GameUtils::GetUnitNumber(owned), owned >= need.count),
                                GameUtils::GetDigitNumber(need.count));
        return item;
    }
    item.neededCount = need.count;
    if (player) {
        const bool accessory = Zelqor::EquipSlotTool::IsAccessory(TableHelper::GetEquipItemType(need.itemId));
        item.owned = Zelqor::Extensions_Struct::Find(accessory ? player->AccData : player->ItemData, need.itemId);
    }
    return item;
}

// The type is a plain integer, so a number outside the enum ends in the default branch and shows
// the text alone.
void Customize(ButtonData& button, const MessageData::ButtonCustomizing& look) {
    using enum MessageData::ButtonCustomizing::Type;
    button.SetUnitCost(look.unitCost);
    switch (look.type) {
    case kTextAndItem: return button.SetData1(look.text, look.itemId, look.count);
    case kCostOnly: return button.SetData2(look.itemId, look.cost);
    case kTextIfPaid: return button.SetData3(look.text, look.itemId, look.cost);
    default: return button.SetData(look.text);
    }
}

} // namespace

void MessagePopup::SetData(const Shared<MessageData>& data) {
    // Lets go of any earlier record first, so that filling the same popup twice still counts it
    // once.
    ForgetMessage();
    messageData = data;
    ++referenceCount;

    // The usual title follows a change of language, as the buttons beneath it do.
    if (data->title.empty())
        UILocalization::Follow(labelTitle, "text", kDefaultTitle);
    else if (const Ref<UILocalization> keys = labelTitle->GetComponent<UILocalization>())
        keys->tableKey.clear();
    labelTitle->SetText(data->title.empty() ? TableHelper::GetLocalization(kDefaultTitle) : data->title);
    labelMessage->SetText(data->message);
    labelMessage->SetAlign(data->alignment);
    labelMessage->SetFontSize(static_cast<float>(data->fontSize));

    // Measured only now, because the height depends on the text and font size set above. A text
    // 100 high gives 170, with items 336 and with an input box as well 396; at 110 the sum is 406
    // and is cut to 400, where scrolling takes over.
    float height = labelMessage->PreferredHeight() + kTextRoom;
    if (ShowNeededItems())
        height += kItemsRoom;
    if (ShowInput())
        height += kInputRoom;
    scrollRect->SetHeight(std::min(height, kMaxMessageHeight));

    ShowButtons();
    GameUtils::SetActive(blame, data->blame != 0);
    // Nothing closes the popup when this time comes. It is only compared when an answer is given.
    endtime = data->timer != 0 ? Time::Unscaled() + data->timer : 0;
    // Stays transparent until OnUpdate takes readyFrame from 1 to 0 and sets the alpha to 1.
    canvasGroup->SetAlpha(0);
    readyFrame = 1;
}

bool MessagePopup::ShowNeededItems() {
    const std::vector<MessageData::NeededItem>& needs = messageData->needItems;
    const bool shown = !itemSlots.empty() && !needs.empty();
    GameUtils::SetActive(itemParent, shown);
    // Walks the slots and not the needs, so that unused slots are hidden. With three slots and
    // needs of ids 5 and 0, the first is drawn, the second is hidden for its id of 0 and the third
    // for want of an entry.
    for (size_t i = 0; i < itemSlots.size(); ++i) {
        const bool filled = i < needs.size() && needs[i].itemId != 0;
        GameUtils::SetActive(itemSlots[i], filled);
        if (filled && itemSlots[i])
            UIHooks::drawNeededItem(itemSlots[i], Describe(needs[i]));
    }
    return shown;
}

bool MessagePopup::ShowInput() {
    GameUtils::SetActive(inputMessage, messageData->inputBox);
    // Without an input field on the popup this gives false even if the message asks for one, so
    // SetData adds no height for it.
    if (!inputMessage || !messageData->inputBox)
        return false;
    if (const Ref<Text> placeholder = inputMessage->Placeholder())
        placeholder->SetText(messageData->placeHolder);
    inputMessage->SetCharacterLimit(messageData->inputLimit);
    inputMessage->SetContentType(messageData->inputContentType);
    // Typing is what the popup is for; Enter answers OK.
    inputMessage->Focus();
    return true;
}

void MessagePopup::ShowButtons() {
    const auto& [ok, cancel] = buttonDatas;
    const bool hasCancel = messageData->state == MessageBox::BS_OKCANCEL;
    const bool hasOk = hasCancel || messageData->state == MessageBox::BS_OK;
    // OK switches the parent it shares with Cancel, so with BS_NONE both vanish; Cancel then
    // switches only itself.
    ok->Object()->Parent()->SetActive(hasOk);
    cancel->Object()->SetActive(hasCancel);
    if (hasOk && messageData->button1)
        Customize(*ok, *messageData->button1);
    if (hasCancel && messageData->button2)
        Customize(*cancel, *messageData->button2);
    // Without an OK button the background becomes pressable and the close button is forced on, so
    // a BS_NONE message can still be dismissed.
    btnBG->SetInteractable(!hasOk);
    goClose->SetActive(!hasOk || messageData->close);
}

void MessagePopup::OnUpdate() {
    if (readyFrame > 0 && --readyFrame == 0)
        canvasGroup->SetAlpha(1);
}

void MessagePopup::ClickButton(bool rt) {
    // The local copy keeps the record alive past Dismiss, which clears the member, for the
    // callbacks below.
    const Shared<MessageData> data = messageData;
    if (!data)
        return;
    if (rt && data->inputBox && inputMessage) {
        // OK on an empty input is refused: the popup stays open and nothing is called.
        if (inputMessage->GetText().empty())
            return;
        data->inputText = inputMessage->GetText();
    }
    // A timer of 10 on a popup filled at 100 gives an endtime of 110, so an answer at 109 goes to
    // the callback and one at 110 to actionTimeover, whichever button it was. Without an
    // actionTimeover, a late answer still goes to the callback.
    const bool late = data->actionTimeover && endtime != 0 && Time::Unscaled() >= endtime;
    // Gone first, since the answer may well close all popups.
    Dismiss();
    if (late)
        data->actionTimeover();
    else
        data->callback(rt);
}

void MessagePopup::OnClose() {
    if (!messageData)
        return;
    // Cancel is tested before the close button, so a question with both reports false instead of
    // vanishing unanswered.
    if (messageData->state == MessageBox::BS_OKCANCEL)
        ClickButton(false);
    else if (goClose->ActiveSelf())
        Dismiss();
    else
        ClickButton(true);
}

void MessagePopup::OnIgnore(bool bIgnore) {
    const Ref<MessageBox> box = MessageBox::Get();
    if (!box || !messageData)
        return;
    if (bIgnore)
        box->AddIgnore(messageData->message);
    else
        box->RemoveIgnore(messageData->message);
}

void MessagePopup::Dismiss() {
    // The count falls at once and not when the object is destroyed; OnDestroy then finds no record
    // and does not lower it again.
    ForgetMessage();
    GameUtils::HideDestroy(Object());
}

void MessagePopup::OnDestroy() {
    ForgetMessage();
}

void MessagePopup::ForgetMessage() {
    if (messageData)
        --referenceCount;
    messageData = nullptr;
}
