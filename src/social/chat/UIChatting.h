#pragma once

#include "engine/Prelude.h"

#include <string>
#include <vector>

class Button;
class ChattingScroller;
class InputField;
class Text;
class Toggle;
class UIRect;

/// The chat window's input area: the line to type, the three channel tabs, and the buttons for titles, the mini chat
/// and the window's size. While the line has the focus the window rises above the soft keyboard.
class UIChatting : public Component {
public:
    void OnSubmit();
    void OnInputFieldSelect();
    /// Losing the focus sends what was typed.
    void OnInputFieldDeselect();
    void InputChatSelect();
    void OnToggleChatType();
    void OnCalled(bool value);
    void OnEye(bool value);
    void OnSize(bool value);
    void OnSetting();

    /// The line takes typing only with the right to chat.
    void CheckChatRight();
    void SetGuildState(bool bGuildEnter);
    void SetChattingScroller(const Ref<ChattingScroller>& scroller) { chattingScroller = scroller; }
    void OnChatWindowPos(float posY);
    static bool IsDevCommand(std::string_view text);
    void InvokeInputFieldCheck();
    void FocusInput();
    /// The soft keyboard's height in render pixels, with its input line when `includeInput`; 0 when unknown.
    static int32_t GetHeight() { return GetHeight(true); }
    static int32_t GetHeight(bool includeInput);

    /// Hangul can't be typed into chat.
    static char32_t ValidateCharacter(char32_t character);

    Ref<ChattingScroller> chattingScroller;
    std::vector<Ref<Button>> btnText;
    std::vector<Ref<Button>> btnEye;
    std::vector<Ref<Button>> btnSize;
    Ref<UIRect> rtChatWindow;
    Ref<InputField> inputChat;
    Ref<Text> inputBGMsg;
    /// Normal, Guild, Server.
    std::vector<Ref<Toggle>> tabs;
    float baseChatWindowPosY = 0;
    int32_t inputFieldHeight = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    // The input field's events, which pass its text.
    void OnSubmitted(const std::string& /*text*/) { OnSubmit(); }
    void OnFocused(const std::string& /*text*/) { OnInputFieldSelect(); }
    void OnBlurred(const std::string& /*text*/) { OnInputFieldDeselect(); }
    void SetWindowHeight(float height);
    /// Ends the keyboard tracking and puts the window back.
    void StopTracking();

    /// Set from a sent line until the input has the focus back: the blur in between keeps the tracking going.
    bool _refocusing = false;

    REFLECT(UIChatting, Component, FIELDS(btnText, btnEye, btnSize, rtChatWindow, inputChat, inputBGMsg, tabs),
            OPERATIONS(OnSubmit, OnInputFieldSelect, OnInputFieldDeselect, InputChatSelect, OnToggleChatType, OnCalled,
                       OnEye, OnSize, OnSetting, InvokeInputFieldCheck, FocusInput, OnSubmitted, OnFocused, OnBlurred));
};

/// The menu for another player's line: the detail sheet, block, report.
class UIChatPlayerSet : public Component {
public:
    void OnClickInfo();
    void OnClickBlock();
    void OnClickReport();
    /// `nickname` is the row's label text, tags and all.
    void SetData(int32_t id, const std::string& name);
    void Hide();

    Ref<Text> userNickname;
    int32_t playerId = 0;
    std::string nickname;

    REFLECT(UIChatPlayerSet, Component, FIELDS(userNickname),
            OPERATIONS(OnClickInfo, OnClickBlock, OnClickReport, Hide));
};
