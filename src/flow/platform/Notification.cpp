/*
 * Passes push requests to two Java classes, which Setup looks up: one for the token and topics,
 * one for channels. Until then both members are empty, and topic and channel calls do nothing. The
 * token takes a longer way: FetchToken hands Java a listener, whose answer reaches OnToken or
 * OnTokenFailure on the main thread and sets or clears the text behind GetDeviceToken.
 */
#include "flow/platform/Notification.h"

#include "flow/platform/JavaListener.h"
#include "flow/platform/NativeManager.h"

namespace {

const std::string kServiceClass = "com.zelqor.message.MessageService";

/// The game does the same whether or not a topic could be changed.
JavaObject TopicListener(const std::string& interfaceName) {
    // Java joins a nested type to its outer class with "$", so the interface is looked up inside
    // the service class.
    return JavaListener(kServiceClass + "$" + interfaceName)
        .On("OnSuccess", [] {})
        .On("OnFailure", [](const JavaValue& /*code*/, const std::string& /*message*/) {})
        .Object();
}

void AskForPermission() {
    const Ref<NativeManager> native = NativeManager::instance();
    // Asks only while the permission is denied, so a player who has granted it isn't asked again.
    if (native->CheckNotificationPermission(Permission::POST_NOTIFICATIONS) == Permission::PERMISSION_DENIED)
        native->RequestNotificationPermission({std::string(Permission::POST_NOTIFICATIONS)});
}

} // namespace

JavaObject Notification::OnGetTokenCompletedListener() {
    // The handlers are operations of the singleton, so an answer that arrives after it has gone is
    // dropped.
    return JavaListener(kServiceClass + "$OnGetTokenCompletedListener")
        .On("OnSuccess", &Notification::OnToken)
        .On("OnFailure", &Notification::OnTokenFailure)
        .Object();
}

JavaObject Notification::OnSubscribeToTopicCompletedListener() {
    return TopicListener("OnSubscribeToTopicCompletedListener");
}

JavaObject Notification::OnUnsubscribeFromTopicCompletedListener() {
    return TopicListener("OnUnsubscribeFromTopicCompletedListener");
}

void Notification::Setup() {
    MessageService = JavaClass(kServiceClass);
    NotificationControler = JavaClass("com.zelqor.message.NotificationControler");
    // Must follow the lookup above, because FetchToken uses MessageService without testing it.
    StartTask(FetchToken());
}

Task Notification::FetchToken() {
    // The token isn't returned here; the task ends a frame later, whether or not the listener has
    // been called.
    MessageService.Call("getToken", OnGetTokenCompletedListener());
    co_await NextFrame();
}

void Notification::OnToken(const std::string& token) {
    mToken = token;
    Log::Info("A push token has arrived");
}

void Notification::OnTokenFailure(const JavaValue& /*code*/, const std::string& /*message*/) {
    // Drops an older token too, so a failed fetch never leaves a stale one behind.
    mToken.clear();
}

void Notification::SubscribeToTopic(std::string_view topic) {
    // A topic asked for before Setup is not queued; the caller has to ask again afterwards.
    if (MessageService)
        MessageService.Call("subscribeToTopic", topic, OnSubscribeToTopicCompletedListener());
}

void Notification::UnsubscribeFromTopic(std::string_view topic) {
    if (MessageService)
        MessageService.Call("unsubscribeFromTopic", topic, OnUnsubscribeFromTopicCompletedListener());
}

void Notification::CreateChannel(std::string_view Id, std::string_view name, std::string_view description) {
    // Runs even before Setup, when the channel itself is not created.
    AskForPermission();
    if (NotificationControler)
        NotificationControler.Call("CreateChannel", Id, name, description);
}

void Notification::RemoveChannel(std::string_view Id) {
    if (NotificationControler)
        NotificationControler.Call("RemoveChannel", Id);
}
