// The few classes of Java and Android themselves that the game calls.

#include "app/desktop/InstalledApps.h"
#include "app/desktop/StandIn.h"
#include "engine/os/Application.h"
#include "engine/os/Device.h"
#include "engine/render/Screen.h"
#include "flow/platform/LocaleTag.h"

#include <unistd.h>

namespace {

const std::string kConstructor(JavaClass::kConstructor);

/// Whether the game has asked to be started anew once its process is gone.
bool launchPending = false;

// Gives an empty object for a package that is neither the game nor installed, and "startActivity"
// takes that as nothing to launch.
JavaObject MakeLaunchIntent(const std::string& package) {
    if (package != Application::Identifier() && !InstalledApps::Find(package))
        return {};
    return MakeJavaObject("android.content.Intent",
                          [](JavaPeer& intent) { intent.Define("setFlags", [](int32_t /*flags*/) {}); });
}

/// Of another app; Android throws for one that is not installed.
JavaObject MakePackageInfo(const std::string& package, int32_t /*flags*/) {
    const std::optional<InstalledApps::App> app = InstalledApps::Find(package);
    if (!app)
        throw JavaException("android.content.pm.PackageManager$NameNotFoundException: " + package);
    // The version code goes out under both names, as 64 bits and as 32; a code such as 30200 fits
    // either.
    return MakeJavaRecord({{"packageName", app->package},
                           {"versionName", app->versionName},
                           {"longVersionCode", app->versionCode},
                           {"versionCode", static_cast<int32_t>(app->versionCode)}});
}

/// android.graphics.Rect, of which only the height is asked for.
struct JavaRect : JavaPeer {
    JavaRect() : JavaPeer("android.graphics.Rect") {
        // Reads the field at the time of the call, so a height filled in after the rectangle was
        // made is the one returned.
        Define("height", [this] { return height; });
    }

    int32_t height = 0;
};

/// The engine's player object: its view sees the whole screen, since a desktop has no soft keyboard, and it has no
/// input dialog.
JavaObject MakePlayerObject() {
    const JavaObject player = MakeJavaObject("com.zelqor.engine.PlayerView", [](JavaPeer& object) {
        object.Define("getView", [] {
            return MakeJavaObject("android.view.View", [](JavaPeer& view) {
                view.Define("getWindowVisibleDisplayFrame", [](const JavaObject& rect) {
                    // In the window's own pixels, the unit of the device's height.
                    rect.As<JavaRect>().height = RoundToInt(Screen::WindowSize().y);
                });
            });
        });
        // The field is there and holds null, so a lookup by name still finds it.
        object.DefineField("mSoftInputDialog", nullptr);
    });
    return player;
}

void DefineActivity(JavaPeer& activity) {
    activity.DefineField("mPlayer", MakePlayerObject());
    activity.Define("getPackageManager", [] {
        return MakeJavaObject("android.content.pm.PackageManager", [](JavaPeer& packages) {
            packages.Define("getLaunchIntentForPackage", MakeLaunchIntent);
            packages.Define("getPackageInfo", MakePackageInfo);
        });
    });
    // Starts nothing yet, but only notes whether there was an intent. An empty one clears an
    // earlier request.
    activity.Define("startActivity", [](const JavaObject& intent) { launchPending = static_cast<bool>(intent); });
    activity.Define("finish", Application::Quit);
}

const JavaStandIn kPlayer(std::string(Java::kPlayerClass), [](JavaPeer& type) {
    type.DefineField("currentActivity", MakeJavaObject("android.app.Activity", DefineActivity));
});

// The last step of a restart: the game gets its launch intent, passes it to "startActivity", then
// kills its own process. Here the kill becomes a request to the application, so the run still ends
// in the ordinary way, with preferences saved, before RunProgram starts afresh.
const JavaStandIn kProcess("android.os.Process", [](JavaPeer& type) {
    type.Define("myPid", [] { return int32_t{getpid()}; });
    type.Define("killProcess", [](int32_t process) {
        if (process != getpid())
            throw JavaException("an application may end only its own process");
        launchPending ? Application::Relaunch() : Application::Quit();
    });
});

const JavaStandIn kRect("android.graphics.Rect", [](JavaPeer& type) {
    type.Define(kConstructor, [] { return JavaObject(std::make_shared<JavaRect>()); });
});

const JavaStandIn kBundle("android.os.Bundle", [](JavaPeer& type) {
    type.Define(kConstructor, [] { return JavaObject(std::make_shared<JavaBundle>()); });
});

const JavaStandIn kString("java.lang.String", [](JavaPeer& type) {
    type.Define(kConstructor, [](const std::string& text) { return MakeJavaRecord({{"value", text}}); });
});

const JavaStandIn kArray("java.lang.reflect.Array", [](JavaPeer& type) {
    // Makes an array of strings whatever element class is asked for. The plug-in's permission
    // requests read their names from such an array.
    type.Define("newInstance", [](const JavaObject& /*elementClass*/, int32_t length) {
        return JavaObject(std::make_shared<JavaStringArray>(length));
    });
    type.Define("set", [](const JavaObject& array, int32_t index, const JavaObject& text) {
        // The checked access throws for an index outside the array instead of writing past its
        // end.
        array.As<JavaStringArray>().texts.at(index) = text.Get<std::string>("value");
    });
});

const JavaStandIn kLocale("java.util.Locale", [](JavaPeer& type) {
    type.Define("getDefault", [] {
        return MakeJavaObject("java.util.Locale", [](JavaPeer& locale) {
            // Asks for the locale at each call, so a locale object that the game keeps follows a
            // later change.
            locale.Define("getLanguage", [] { return LocaleTag::Language(Device::Locale()); });
            locale.Define("getCountry", [] { return LocaleTag::Country(Device::Locale()); });
        });
    });
});

} // namespace
