/*
 * Works out what is installed from two things: the list of apps that the settings name and a set
 * of removed packages. An app is installed if it is listed and not in the set, so Remove adds to
 * the set and Install takes away from it.
 */
#include "app/desktop/InstalledApps.h"

#include "engine/os/files/Settings.h"

#include <mutex>

namespace {

const Setting kWalletPackage("wallet.package");
const Setting kWalletStorePackage("wallet.storePackage");

/// The partner app's two builds, which the settings name.
std::vector<InstalledApps::App> Available() {
    return {{kWalletPackage.Value(), "3.2.0", 30200}, {kWalletStorePackage.Value(), "3.2.0", 30201}};
}

struct Installed {
    std::mutex mutex;
    std::set<std::string, std::less<>> removed;
};

/// Java may ask from any thread.
Installed& State() {
    static Installed state;
    return state;
}

} // namespace

std::optional<InstalledApps::App> InstalledApps::Find(std::string_view package) {
    const std::scoped_lock lock(State().mutex);
    if (State().removed.contains(package))
        return std::nullopt;
    for (App& app : Available())
        if (app.package == package)
            return std::move(app);
    return std::nullopt;
}

bool InstalledApps::Remove(std::string_view package) {
    // Comes before the lock, since Find locks the same mutex, which a thread must not lock twice.
    const bool wasInstalled = Find(package).has_value();
    const std::scoped_lock lock(State().mutex);
    State().removed.emplace(package);
    return wasInstalled;
}

bool InstalledApps::Install(std::string_view package) {
    const std::scoped_lock lock(State().mutex);
    State().removed.erase(std::string(package));
    // True for a listed app even if it had never been removed.
    return std::ranges::any_of(Available(), [&](const App& app) { return app.package == package; });
}
