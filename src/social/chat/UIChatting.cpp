/*
 * Carries a chat line from typing to sending, and runs the window controls around it and the menu
 * for another player. Submitting and losing the focus both end in OnSubmit, which turns the text
 * into a packet, a developer command or nothing, by checks made in a fixed order. While the line
 * has the focus, a repeating check asks Android for the keyboard's height and lifts the window by
 * it; a blur with nothing left to send puts the window back. The channel, the right to chat and
 * the block list are static members of InterChatting, so they don't belong to one window.
 */
#include "social/chat/UIChatting.h"

#include "battle/hud/InterInGame.h"
#include "core/GameUtils.h"
#include "engine/base/text/Utf.h"
#include "engine/os/files/Settings.h"
#include "engine/os/java/Java.h"
#include "engine/render/Screen.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Define.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/packets/contents/ChatPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/chat/ChattingScroller.h"
#include "social/chat/InterBlockList.h"
#include "social/chat/InterChatting.h"
#include "social/detail/InterPlayerDetail.h"
#include "tables/TableHelper.h"
#include "ui/UIPlayerInfo.h"
#include "ui/popups/InterAttention.h"

#include <unicode/uchar.h>

DEFINE_TYPE(UIChatting);
DEFINE_TYPE(UIChatPlayerSet);

using namespace Zelqor::Packet;
using ChatType = InterChatting::ChatType;

namespace {

const Setting kChatCommand("developer.chatCommand");

// Invoke and CancelInvoke take the method by name, so this must stay equal to the name listed
// under OPERATIONS in the header.
constexpr std::string_view kKeyboardCheck = "InvokeInputFieldCheck";
constexpr float kSmallHeight = 380;
// As tall as the screen allows above the hub's bottom row.
constexpr float kLargeHeight = 600;

// Matches `tabs` index for index. The guild checks below rely on the same order, with Normal at 0
// and Guild at 1.
const std::array<ChatType, 3> kTabChannels{ChatType::Normal, ChatType::Guild, ChatType::Server};

// Empty text counts as blank. The loop has no step of its own because Utf::Next moves `offset`
// past the character it reads, so a multi-byte space such as U+3000 is tested whole.
bool IsBlank(std::string_view text) {
    for (size_t offset = 0; offset < text.size();)
        if (!u_isUWhiteSpace(static_cast<UChar32>(Utf::Next(text, offset))))
            return false;
    return true;
}

// Gives 0 while there is no user data, which OnEnable reads as being in no guild.
int32_t GuildId() {
    const auto& player = GameData::Inst()->UserData();
    return player ? player->nGuildID() : 0;
}

} // namespace

char32_t UIChatting::ValidateCharacter(char32_t character) {
    // The Unicode blocks Hangul Jamo, Hangul Compatibility Jamo and Hangul Syllables. U+AC00 comes
    // back as U+0000, which stands for "no character"; a Latin letter comes back unchanged.
    const bool hangul = (character >= 0x1100 && character <= 0x11FF) || (character >= 0x3130 && character <= 0x318F) ||
                        (character >= 0xAC00 && character <= 0xD7AF);
    return hangul ? U'\0' : character;
}

void UIChatting::OnCreate() {
    inputChat->validator = [](const std::string& /*text*/, int32_t /*place*/, char32_t character) {
        return ValidateCharacter(character);
    };
    // No longer than what is shown of anyone's line; the box's hint says so when typing runs past it.
    inputChat->SetCharacterLimit(InterChatting::MaxChatLength);
    // Taken once, before the keyboard has moved the window. Every lift is added to this value and
    // StopTracking returns to it.
    baseChatWindowPosY = rtChatWindow->AnchoredPosition().y;
    InterChatting::CheckChatRight();
}

void UIChatting::OnEnable() {
    CheckChatRight();
    const bool inGuild = GuildId() > 0;
    // A player without a guild must not stay on the guild channel, so the selection falls back to
    // Normal before the tab is disabled.
    if (!inGuild && tabs.size() > 1 && tabs[1]->IsOn()) {
        tabs[1]->SetIsOn(false);
        tabs[0]->SetIsOn(true);
    }
    if (tabs.size() > 1)
        tabs[1]->SetInteractable(inGuild);
}

void UIChatting::CheckChatRight() {
    inputChat->SetInteractable(InterChatting::bIsChatRight);
    inputBGMsg->SetText(
        TableHelper::GetLocalization(InterChatting::bIsChatRight ? "UI_Chat_String_1" : "UI_Chat_String_15"));
}

void UIChatting::SetGuildState(bool bGuildEnter) {
    if (tabs.size() < 2)
        return;
    // The selection leaves the guild tab on entering a guild as well as on leaving one; only the
    // tab's interactable state depends on the argument.
    if (tabs[1]->IsOn()) {
        tabs[1]->SetIsOn(false);
        tabs[0]->SetIsOn(true);
    }
    tabs[1]->SetInteractable(bGuildEnter);
}

void UIChatting::OnToggleChatType() {
    for (size_t index = 0; index < tabs.size() && index < kTabChannels.size(); ++index) {
        if (!tabs[index]->IsOn())
            continue;
        // The chat data is reset only on a real change of channel, so an event that leaves the
        // same tab on keeps the lines. When no tab is on, as between the two SetIsOn calls above,
        // the channel stays as it was.
        if (kTabChannels[index] != InterChatting::eCurChatType) {
            InterChatting::eCurChatType = kTabChannels[index];
            InterChatting::ResetChatData();
        }
        return;
    }
}

void UIChatting::OnCalled(bool value) {
    if (btnText.size() > 1)
        GameUtils::SetActive(btnText[1], !value);
    InterChatting::bIsCalled = value;
    if (chattingScroller)
        chattingScroller->ReloadCalled();
}

void UIChatting::OnEye(bool value) {
    if (btnEye.size() > 1)
        GameUtils::SetActive(btnEye[1], !value);
    if (const Ref<InterInGame> hub = InterInGame::Find())
        hub->OnActiveChatMini(value);
}

void UIChatting::OnSize(bool value) {
    if (btnSize.size() > 1) {
        GameUtils::SetActive(btnSize[0], value);
        GameUtils::SetActive(btnSize[1], !value);
    }
    // True selects the small window of 380, false the large one of 600. The height is set before
    // ResetSpacer, so the scroller works with the new size.
    SetWindowHeight(value ? kSmallHeight : kLargeHeight);
    if (chattingScroller)
        chattingScroller->ResetSpacer();
}

void UIChatting::SetWindowHeight(float height) {
    rtChatWindow->SetHeight(UILength(height));
}

void UIChatting::OnSetting() {
    UGUIManager::Open<InterBlockList>();
}

void UIChatting::OnChatWindowPos(float posY) {
    const Vec2 position = rtChatWindow->AnchoredPosition();
    rtChatWindow->SetAnchoredPosition({position.x, posY});
}

bool UIChatting::IsDevCommand(std::string_view text) {
    return text == kChatCommand.Value();
}

void UIChatting::StopTracking() {
    inputFieldHeight = 0;
    CancelInvoke(kKeyboardCheck);
    OnChatWindowPos(baseChatWindowPosY);
}

void UIChatting::OnSubmit() {
    const std::string text = inputChat->GetText();
    if (IsBlank(text)) {
        inputChat->SetTextSilently("");
        // The blur that follows a send (Enter or the send button) leaves the window where it is.
        if (!_refocusing)
            StopTracking();
        return;
    }
    // Returning here leaves `_refocusing` alone, so the next blur finds a blank line and ends the
    // tracking.
    if (IsDevCommand(text)) {
        inputChat->SetTextSilently("");
        if (const Ref<InterChatting> window = UGUIManager::GetLoaded<InterChatting>())
            window->OnDevOpen();
        return;
    }
    const auto& player = GameData::Inst()->UserData();
    // An account with exactly this permission sends nothing: its line is cleared and
    // AddChatLimitMessage runs in place of the packet.
    if (player && player->ePermission == Zelqor::Enum::PERMISSION_EDITUSER) {
        inputChat->SetTextSilently("");
        InterChatting::AddChatLimitMessage();
        return;
    }
    const std::string filtered = TableHelper::ChangeBannedText(text);
    // A line changed by the filter carries both versions, the filtered one first. If "bad" became
    // "***", the packet holds "***≡bad"; an unchanged line goes without the separator.
    const std::string sent = filtered != text ? filtered + "≡" + text : text;
    Network::Packets().Send_Chat(static_cast<int32_t>(InterChatting::eCurChatType), sent);
    inputChat->SetTextSilently("");
    // The field loses the focus right after it submits, so it is given back a frame later.
    _refocusing = true;
    Invoke("FocusInput", 0);
}

void UIChatting::FocusInput() {
    if (inputChat->Interactable())
        inputChat->Focus();
    // Cleared after Focus, so that a select event raised inside that call still counts as the
    // return from a send. It is cleared even when the line can't take the focus, or later blurs
    // would never stop the tracking.
    _refocusing = false;
}

void UIChatting::OnInputFieldSelect() {
    // Back from a send: the keyboard checks go on.
    if (_refocusing)
        return;
    // Forgetting the last height makes the first check move the window even if the keyboard is as
    // tall as before. The check runs at once and then every second, as the keyboard may open late
    // or change its size.
    inputFieldHeight = 0;
    CancelInvoke();
    InvokeInputFieldCheck();
    InvokeRepeating(kKeyboardCheck, 1, 1);
}

void UIChatting::OnInputFieldDeselect() {
    OnSubmit();
}

void UIChatting::InputChatSelect() {
    inputChat->Focus();
}

void UIChatting::InvokeInputFieldCheck() {
    const int32_t height = GetHeight(true);
    // A height of 0 means unknown or closed and leaves the window in place; StopTracking is what
    // lowers it. The lift starts from the base position, so repeated checks don't add up: base 20
    // and heights 500, then 530, give 520, then 550.
    if (height > 0 && height != inputFieldHeight) {
        inputFieldHeight = height;
        OnChatWindowPos(baseChatWindowPosY + static_cast<float>(height));
    }
}

int32_t UIChatting::GetHeight(bool includeInput) {
    try {
        const JavaObject activity = Java::CurrentActivity();
        if (!activity)
            return 0;
        const auto playerObject = activity.Get<JavaObject>("mPlayer");
        if (!playerObject)
            return 0;
        const auto view = playerObject.Call<JavaObject>("getView");
        if (!view)
            return 0;
        const int32_t screenHeight = Screen::Height();
        const int32_t deviceHeight = GameData::Inst()->DeviceScreenHeight();
        // Without the device's height nothing can be scaled, and the whole screen would count as the keyboard.
        if (deviceHeight <= 0)
            return 0;
        // Converts device pixels to render pixels. With a render height of 1280 on a device of
        // 2560, a visible frame of 1600 becomes 800, leaving 480 for the keyboard; an input line
        // of 100 adds 50, so the result is 530.
        const auto scale = [&](int64_t length) { return static_cast<int32_t>(screenHeight * length / deviceHeight); };
        int32_t result = 0;
        try {
            const JavaObject rect = JavaClass("android.graphics.Rect").New();
            view.Call("getWindowVisibleDisplayFrame", rect);
            result = screenHeight - scale(rect.Call<int32_t>("height"));
        } catch (const JavaException&) {
            // If only the visible frame can't be read, the input line below is still counted. A
            // Java exception elsewhere gives 0 through the outer handler.
            result = 0;
        }
        if (includeInput) {
            const auto dialog = playerObject.Get<JavaObject>("mSoftInputDialog");
            const JavaObject window = dialog ? dialog.Call<JavaObject>("getWindow") : JavaObject();
            const JavaObject decor = window ? window.Call<JavaObject>("getDecorView") : JavaObject();
            if (decor)
                result += scale(decor.Call<int32_t>("getHeight"));
        }
        return result;
    } catch (const JavaException&) {
        return 0;
    }
}

// The player menu.

void UIChatPlayerSet::Hide() {
    Object()->SetActive(false);
}

void UIChatPlayerSet::SetData(int32_t id, const std::string& name) {
    playerId = id;
    nickname = name;
    userNickname->SetText(name);
}

void UIChatPlayerSet::OnClickInfo() {
    Hide();
    if (const Ref<InterPlayerDetail> detail = UGUIManager::GetUI<InterPlayerDetail>())
        detail->Open(playerId);
}

void UIChatPlayerSet::OnClickBlock() {
    Hide();
    // A full list is refused here, before any packet goes out.
    if (InterChatting::listChatBlockData.size() >= static_cast<size_t>(Zelqor::Define::MAX_CHATBLOCK)) {
        InterAttention::Set(TableHelper::GetLocalization("UI_Chat_String_13"), true);
        return;
    }
    // The reply handler captures nothing and works from the reply alone, so it doesn't depend on
    // the menu still showing the same player. The block list grows only after a positive return
    // code.
    Network::Packets().Send_RegistBlockChat(
        [](_PACKET_RESPONSE_REGIST_BLOCKCHAT& reply) {
            if (reply.ReturnCode <= 0) {
                UIPlayerInfo::ErrorSign(1);
            } else {
                InterAttention::Set(TableHelper::GetLocalization("UI_Chat_String_11"), true);
                InterChatting::AddChatBlockData(reply.blockid, reply.nickname);
            }
            return reply.ReturnCode;
        },
        playerId, nickname);
}

void UIChatPlayerSet::OnClickReport() {
    Hide();
    Network::Packets().Send_ReportChat(
        [](_PACKET_RESPONSE_REPORT_CHAT& reply) {
            InterAttention::Set(TableHelper::GetLocalization("UI_Chat_String_12"), true);
            return reply.ReturnCode;
        },
        playerId);
}
