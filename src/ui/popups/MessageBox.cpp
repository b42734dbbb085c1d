/*
 * Collects messages in a queue and turns them into popups late in the frame. The overloads of Set
 * lead to the one that takes a shared record, which marks and appends it. OnLateUpdate then drains
 * the queue through Show, which clones the popup template into the front message layer and hands
 * the record over. Since the popup writes its results into that same record, a caller that kept it
 * can read them.
 */
#include "ui/popups/MessageBox.h"

#include "engine/resources/Resources.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/layout/UIRect.h"
#include "ui/UILocalization.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessagePopup.h"

namespace {

constexpr std::string_view kPopupTemplate = "UI/ScriptPrefab/MessageBox/MessagePopup";

Ref<SceneObject> PopupLayer() {
    return UGUIManager::GetUIGroupTransform(UGUIManager::UIGroup::FrontMessage);
}

} // namespace

void MessageBox::Set(std::string_view message, Callback<bool> ret, float timer, STATE state, std::string_view title) {
    Set({.title = std::string(title),
         .message = std::string(message),
         .callback = std::move(ret),
         .timer = timer,
         .state = state});
}

void MessageBox::Set(MessageData messageData) {
    Set(MakeShared<MessageData>(std::move(messageData)));
}

void MessageBox::Set(const Shared<MessageData>& messageData) {
    if (const Ref<MessageBox> box = Get(); box && messageData) {
        // Asked while the caller still runs, because Show comes later in the frame, outside the
        // press that may have led here.
        messageData->unasked = !EventSystem::IsAnsweringThePlayer();
        box->listMessageData.push_back(messageData);
    }
}

void MessageBox::Confirm(std::string_view message, Callback<> confirmed, std::string_view title) {
    const auto answered = [confirmed = std::move(confirmed)](bool ok) {
        if (ok)
            confirmed();
    };
    Set(message, answered, 0, BS_OKCANCEL, title);
}

Task MessageBox::Question(bool bQuestion, std::string message, Callback<bool> answer) {
    if (!bQuestion)
        co_return;
    // The popup may outlive this task.
    const Shared<bool> answered = MakeShared<bool>(false);
    // The flag setter stands ahead of the caller's answer in the chain.
    answer = Callback<bool>([answered](bool) { *answered = true; }) += answer;
    Set(message, answer, 0, BS_OKCANCEL);
    co_await Until{[answered] { return *answered; }};
}

void MessageBox::Clear() {
    const Ref<SceneObject> layer = PopupLayer();
    if (!layer)
        return;
    // Closing one popup can run an answer that destroys others, so each is checked again, and
    // Guarded lets the loop go on after a failure.
    for (const Ref<MessagePopup>& popup : layer->GetComponentsInChildren<MessagePopup>())
        if (popup)
            Guarded([&] { popup->OnClose(); });
}

void MessageBox::LoadResource() {
    if (!goBase)
        goBase = Resources::LoadTemplate(kPopupTemplate);
}

void MessageBox::OnLateUpdate() {
    // A message queued while another is shown still appears in this pass. Each is taken off the
    // queue before Show, so one that fails is not tried again.
    while (!listMessageData.empty()) {
        const Shared<MessageData> next = std::move(listMessageData.front());
        listMessageData.pop_front();
        Guarded([&] { Show(next); });
    }
}

void MessageBox::Show(const Shared<MessageData>& messageData) {
    LoadResource();
    const Ref<SceneObject> layer = PopupLayer();
    // The ignore list is read here and not in Set, so it also stops a message that was already
    // waiting when its text was ignored.
    if (!goBase || !layer || listIgnore.contains(messageData->message))
        return;
    const Ref<SceneObject> object = goBase->Instantiate(layer);
    UILocalization::UpdateAllLocalize(object);
    messageData->messagePopup = object->GetComponent<MessagePopup>();
    messageData->messagePopup->SetData(messageData);
    if (messageData->unasked)
        if (const Ref<UIRect> box = object->GetComponent<UIRect>())
            EventSystem::HoldArrival(*box, EventSystem::kUnseenSeconds);
    lastMessage = messageData->message;
}
