#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"
#include "engine/os/java/Java.h"

/// Push messaging: the device's token, its topics and the channels in which pushes are shown.
class Notification : public MonoSingleton<Notification> {
public:
    /// Until this has run, topics and channels are left alone.
    void Setup();

    void SubscribeToTopic(std::string_view topic);
    void UnsubscribeFromTopic(std::string_view topic);
    /// Asks for the permission first, and creates the channel whatever the player decides.
    void CreateChannel(std::string_view Id, std::string_view name, std::string_view description);
    void RemoveChannel(std::string_view Id);

    /// Empty until one has arrived, and after a failed fetch.
    const std::string& GetDeviceToken() const { return mToken; }

private:
    static JavaObject OnGetTokenCompletedListener();
    static JavaObject OnSubscribeToTopicCompletedListener();
    static JavaObject OnUnsubscribeFromTopicCompletedListener();

    Task FetchToken();
    void OnToken(const std::string& token);
    void OnTokenFailure(const JavaValue& code, const std::string& message);

    std::string mToken;
    JavaClass MessageService;
    JavaClass NotificationControler;
};
