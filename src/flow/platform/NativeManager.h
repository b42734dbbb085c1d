#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/os/java/Java.h"
#include "flow/platform/Permission.h"

/// The bridge to the game's own Java plug-in. Answers come in a later frame, and of each kind only the latest
/// request hears one.
class NativeManager : public MonoSingleton<NativeManager> {
public:
    struct HostEndPoint {
        std::string address;
        int32_t port = 0;
    };

    static void Quit();

    /// The listener gets the index of the chosen button as a text.
    void showDialog(std::string_view title, std::string_view message, std::string_view button0,
                    const std::optional<std::string>& button1, bool cancelable, Callback<std::string> listener);
    void ShowToast(std::string_view message);
    void ShowIndicator();
    void HideIndicator();
    /// Reports an error text.
    void ScreenShot(std::string_view fileName, Callback<std::string> resultFunction);

    /// A tag such as "ko-KR".
    std::string GetSystemCulture();
    std::string GetSystemRegion();
    /// Upper case. Falls back to the language's code when the country can't be looked up.
    void GetCountryCode(Callback<std::string> requst);

    void GetUsedMemory(Callback<int32_t> listener);
    int32_t GetTotalMemory();
    std::string GetAndroidID();
    std::string GetGenerationUniqueID();
    int32_t GetDisplayHeight();
    int32_t GetDisplayWidth();
    bool IsGoogleServices();
    void SetupGooglePlayServices();
    /// Nothing unless there are addresses and all of them parse.
    std::optional<std::vector<HostEndPoint>> GetHostAddress(std::string_view HostName, int32_t port);

    std::string GetInternalStorage();
    std::string GetExternalStorage();
    std::string GetDownloadStorage();
    bool IsExternalStorageWritable();
    void CleanCache();
    bool addSkipBackupFolder(std::string_view /*url*/) { return true; }

    int32_t CheckPermission(std::string_view permission);
    /// Throws std::invalid_argument for an empty list.
    void RequestPermission(const std::vector<std::string>& permissions,
                           Callback<const std::vector<PermissionResult>&> resultFunction);
    int32_t CheckNotificationPermission(std::string_view permission);
    void RequestNotificationPermission(const std::vector<std::string>& permissions);
    /// Opens the game's page in the system settings.
    void AppDetailsActivity();

    bool IsWallet() const { return true; }
    void DownloadWallet() {}

private:
    void Initializations() override;
    Task LookUpCountry(Callback<std::string> requst);

    // Java calls these by name.
    void onDialogResult(const std::string& result);
    void onUsedMemory(const std::string& result);
    void ScreenShotResultFunction(const std::string& error);
    void RequestPermissionResult(const std::string& results);

    JavaObject m_NativeManager;
    Callback<std::string> m_ListenerDialog;
    Callback<int32_t> m_ListenerUsedMemory;
    Callback<std::string> mSceenShotResultFunction;
    Callback<const std::vector<PermissionResult>&> mResultFunction;

    static inline std::string SystemDefault;
    static inline std::string SystemRegion;
    static inline std::string CountryCode;

    REFLECT(NativeManager, Component,
            OPERATIONS(onDialogResult, onUsedMemory, ScreenShotResultFunction, RequestPermissionResult));
};
