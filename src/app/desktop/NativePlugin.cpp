// The game's own plug-in: system windows, facts about the device, and permissions.

#include "app/desktop/StandIn.h"
#include "app/desktop/SystemOverlay.h"
#include "engine/json/Json.h"
#include "engine/os/Device.h"
#include "engine/os/files/Paths.h"
#include "engine/os/net/Connection.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "flow/platform/Permission.h"

namespace {

const std::string kPluginClass = "com.zelqor.main.NativeManager";
// The derived id is cut to this many characters; a shorter one would pass unchanged.
constexpr size_t kAndroidIdLength = 16;

/// As on a phone, a permission is denied until it has been asked for. The desktop grants them all, for the run.
std::set<std::string> grantedPermissions;

// Rounds down and stops at the largest 32-bit value instead of wrapping. 8 GiB gives 8388608; from
// 2 TiB on, the result stays at 2147483647.
int32_t Kilobytes(int64_t bytes) {
    return static_cast<int32_t>(std::min<int64_t>(bytes / 1024, std::numeric_limits<int32_t>::max()));
}

/// Gives an error text, or an empty one.
std::string SaveScreenshot(const std::filesystem::path& fileName) {
    // Takes "shot.png" but not an empty name, "a/shot.png" or "/tmp/shot.png". Joining an absolute
    // path to the folder would drop the folder altogether.
    const bool isPlainName = fileName.has_filename() && !fileName.has_parent_path();
    const bool saved = isPlainName && Display::SaveScreenshot(Paths::Persistent() / fileName);
    // The empty text means success, and "ScreenShot" sends it on as its answer.
    return saved ? "" : "The screenshot could not be saved";
}

int32_t CheckPermission(const std::string& permission) {
    return grantedPermissions.contains(permission) ? Permission::PERMISSION_GRANTED : Permission::PERMISSION_DENIED;
}

// Gives one result for each name asked for, in the same order, and repeats a result if the name is
// repeated. Later calls of CheckPermission find the names in the set.
std::vector<PermissionResult> Grant(const JavaObject& permissions) {
    std::vector<PermissionResult> results;
    for (const std::string& permission : permissions.As<JavaStringArray>().texts) {
        grantedPermissions.insert(permission);
        results.push_back({.permission = permission, .result = Permission::PERMISSION_GRANTED});
    }
    return results;
}

void DefineWindows(JavaPeer& plugin) {
    plugin.Define("showDialog", [](std::string receiver, std::string operation, std::string title, std::string message,
                                   std::string button0, std::optional<std::string> button1, bool cancelable) {
        // Copies the receiver and operation, because the player may answer after "showDialog" has
        // returned. The button's number goes back as text, such as "0" for the first.
        const auto answer = [=](int32_t button) { Java::SendMessage(receiver, operation, std::to_string(button)); };
        SystemOverlay::ShowDialog({title, message, button0, button1, cancelable, answer});
    });
    plugin.Define("showToast", SystemOverlay::ShowToast);
    plugin.Define("ShowIndicator", [] { SystemOverlay::SetBusy(true); });
    plugin.Define("HideIndicator", [] { SystemOverlay::SetBusy(false); });
    // In place of the system's page about the app, a toast tells where the data lies.
    plugin.Define("AppDetailsActivity", [] { SystemOverlay::ShowToast("The game's data is in " + Paths::DataDir()); });
    plugin.Define("ScreenShot", [](std::string fileName, std::string receiver, std::string operation) {
        Java::SendMessage(receiver, operation, SaveScreenshot(fileName));
    });
}

void DefineDeviceFacts(JavaPeer& plugin) {
    plugin.Define("GetSystemLanguage", Device::Locale);
    plugin.Define("GetAndroidID", [] { return DerivedDeviceId("android").substr(0, kAndroidIdLength); });
    plugin.Define("GetTotalMemory", [] { return Kilobytes(Device::TotalMemoryBytes()); });
    // Unlike the total, which is returned, this figure goes to the receiver as a message in
    // decimal text.
    plugin.Define("GetUesdMemory", [](std::string receiver, std::string operation) {
        Java::SendMessage(receiver, operation, std::to_string(Kilobytes(Device::UsedMemoryBytes())));
    });
    // The cast drops any fraction of a pixel.
    plugin.Define("GetDisplayWidth", [] { return static_cast<int32_t>(Screen::WindowSize().x); });
    plugin.Define("GetDisplayHeight", [] { return static_cast<int32_t>(Screen::WindowSize().y); });
    plugin.Define("IsGooglePlayServices", [] { return true; });
    // Has nothing to do, since the services are reported as present.
    plugin.Define("SetupGooglePlayServices", [] {});
    plugin.Define("GetHostAddress", [](const std::string& host) { return Json::Write(ResolveHost(host)); });
}

void DefineStorage(JavaPeer& plugin) {
    // The three storages are one folder, the same that SaveScreenshot writes to, so a saved
    // picture is found under whichever of them the game asks for.
    for (const char* method : {"getInternalStorage", "getExternalStorage", "GetDownloadStorage"})
        plugin.Define(method, Paths::Persistent);
    plugin.Define("IsExternalStorageWritable", [] { return true; });
    plugin.Define("deleteCache", [] {
        // Empties the folder but keeps the folder itself. The iterator throws if the folder does
        // not exist.
        for (const auto& entry : std::filesystem::directory_iterator(Paths::Cache()))
            std::filesystem::remove_all(entry);
    });
}

void DefinePermissions(JavaPeer& plugin) {
    plugin.Define("CheckPermission", CheckPermission);
    plugin.Define("CheckNotificationPermission", CheckPermission);
    // Answers with a JSON list, even for a single permission.
    plugin.Define("requestPermission", [](const JavaObject& permissions, std::string receiver, std::string operation) {
        Java::SendMessage(receiver, operation, Json::Write(Grant(permissions)));
    });
    // Sends no message; the game learns the outcome by calling "CheckNotificationPermission".
    plugin.Define("requestNotificationPermission", [](const JavaObject& permissions) { Grant(permissions); });
}

const JavaStandIn kPlugin(kPluginClass, [](JavaPeer& type) {
    // Made once and captured below, so each call of "Instance" gives the same plug-in object.
    const JavaObject instance = MakeJavaObject(kPluginClass, [](JavaPeer& plugin) {
        DefineWindows(plugin);
        DefineDeviceFacts(plugin);
        DefineStorage(plugin);
        DefinePermissions(plugin);
    });
    type.Define("Instance", [instance] { return instance; });
});

} // namespace
