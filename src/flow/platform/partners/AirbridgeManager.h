#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"
#include "flow/signin/AuthType.h"

/// Reports who plays, and a few of their actions, to the second attribution service.
class AirbridgeManager : public MonoSingleton<AirbridgeManager> {
public:
    /// What Device::PseudonymousId() is asked for, for the user id and the device alias: the service must never hold
    /// an id that signs the player in.
    static constexpr std::string_view kUserPurpose = "attribution user";
    static constexpr std::string_view kDevicePurpose = "attribution device";

    void Init();

    const std::string& UserId() const { return userId; }
    void SetUserId(std::string value) { userId = std::move(value); }
    const std::string& Email() const { return email; }
    void SetEmail(std::string value) { email = std::move(value); }
    const std::string& Phone() const { return phone; }
    void SetPhone(std::string value) { phone = std::move(value); }
    const std::string& DeviceKey() const { return deviceKey; }
    void SetDeviceKey(std::string value) { deviceKey = std::move(value); }
    const std::string& DeviceValue() const { return deviceValue; }
    void SetDeviceValue(std::string value) { deviceValue = std::move(value); }
    Society::AuthType SocialType() const { return socialType; }
    void SetSocialType(Society::AuthType value) { socialType = value; }

    /// Hands over the user, and ties this device to the main account by its pseudonymous id.
    void AirbridgeSet();
    void SetUser();
    void SetDeviceAlias();
    void RemoveDeviceAlias();
    void ClearDeviceAlias();

    void SignInClick();
    void PlaygameClick();
    void ShowAdClick();
    void DailyRewardEvent();
    void SendCustomEvent(std::string_view _category, std::string_view _action, std::string_view _label);

private:
    // The service calls these by name.
    void OnTrackingLinkResponse(const std::string& url);
    void OnAttributionResultReceived(const std::string& jsonString);

    std::string userId;
    std::string email;
    std::string phone;
    std::string deviceKey;
    std::string deviceValue;
    Society::AuthType socialType = Society::AuthType::None;

    REFLECT(AirbridgeManager, Component, OPERATIONS(OnTrackingLinkResponse, OnAttributionResultReceived));
};
