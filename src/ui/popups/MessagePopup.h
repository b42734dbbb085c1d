#pragma once

#include "ui/panels/IClose.h"
#include "ui/popups/MessageBox.h"

class Button;
class ButtonData;
class FadeGroup;
class InputField;
class Text;
class UIRect;

/// One message of MessageBox on the screen. It answers at most once, and then destroys itself.
class MessagePopup : public Component, public IClose {
public:
    /// How many are waiting for the player.
    static int32_t ReferenceCount() { return referenceCount; }

    void SetData(const Shared<MessageBox::MessageData>& data);

    void OnClickOkay() { ClickButton(true); }
    void OnClickCancel() { ClickButton(false); }
    /// Answers Cancel if there is such a button, else nothing if there is a close button, else OK.
    void OnClose() override;
    /// Whether this text is never to be shown again.
    void OnIgnore(bool bIgnore);
    void Clipboard() {}

private:
    void OnUpdate() override;
    void OnDestroy() override;

    /// These two give whether there is anything to show.
    bool ShowNeededItems();
    bool ShowInput();
    void ShowButtons();
    void ClickButton(bool rt);
    void Dismiss();
    void ForgetMessage();

    static inline int32_t referenceCount = 0;

    Ref<FadeGroup> canvasGroup;
    Ref<Text> labelTitle;
    Ref<Text> labelMessage;
    Ref<SceneObject> itemParent;
    /// Empty places; the inventory draws its slots into them.
    std::vector<Ref<SceneObject>> itemSlots;
    Ref<UIRect> scrollRect;
    Ref<InputField> inputMessage;
    Ref<Button> btnBG;
    /// OK and Cancel, which share a parent.
    std::array<Ref<ButtonData>, 2> buttonDatas;
    Ref<SceneObject> goClose;
    Ref<SceneObject> blame;

    /// Null once it is dismissed.
    Shared<MessageBox::MessageData> messageData;
    /// Unscaled; 0 for no limit.
    double endtime = 0;
    int32_t readyFrame = 0;

    REFLECT(MessagePopup, Component,
            FIELDS(canvasGroup, labelTitle, labelMessage, scrollRect, btnBG, buttonDatas, goClose),
            OPTIONAL_FIELDS(itemParent, itemSlots, inputMessage, blame),
            OPERATIONS(OnClickOkay, OnClickCancel, OnClose, OnIgnore, Clipboard));
};
