// How the table manager drives the patch screen: first the download, then the load.

#include "core/CoroutineAgent.h"
#include "core/StartPhases.h"
#include "core/assets/AssetBundleCommon.h"
#include "engine/os/files/Prefs.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/popups/MessageBox.h"

namespace {

// A copy keeps the start of the stopwatch it was made from, so the lambdas below that capture
// `total` by value still measure from the start of DownloadAndLoad().
class Stopwatch {
public:
    std::string Elapsed() const {
        return TimeSpan::FromSeconds(Time::Real() - start).ToString(TableManager::timeFormat);
    }

private:
    double start = Time::Real();
};

std::string AppVersion() {
    return GameData::Inst()->AppVersion();
}

std::string ArchiveUrl() {
    const StartupServices::Service* service = StartupServices::Current();
    return Format("{0}/Table_re.json.{1}.zip", service ? service->url : "", AppVersion());
}

/// Tells the player, and gives the text that they were shown.
std::string ShowDownloadFailure() {
    const std::string text =
        Format(TableHelper::GetLocalization("SYS_Patch_00007"), "") + Format("\n(RE {0})", AppVersion());
    MessageBox::Set({.title = TableHelper::GetLocalization("Notice_1"), .message = text});
    return text;
}

} // namespace

// Serves both as the name of the archive in ArchiveFolder() and as the Prefs key of its
// validators, so the two must change together. Version 1.2.3 gives "tdatare1.2.3".
std::string TableManager::versionKey() {
    return "tdatare" + AppVersion();
}

// Reaches only archives that differ in the last part of the version. For "tdatare1.2.3" the stem
// ends in "tdatare1.2." and the files numbered 0, 1 and 2 are removed. A last part that is not a
// number counts as 0, and then nothing is removed.
void TableManager::DeletePastFile() {
    const std::string key = versionKey();
    const size_t dot = key.rfind('.');
    if (dot == std::string::npos)
        return;
    const std::string stem = ArchiveFolder() + "/" + key.substr(0, dot + 1);
    const int32_t patch = Strings::Parse<int32_t>(key.substr(dot + 1)).value_or(0);
    std::error_code error;
    // Removing a file that does not exist is no error, so gaps in the numbers do not end the loop,
    // while a real failure does.
    for (int32_t earlier = 0; earlier < patch && !error; ++earlier)
        std::filesystem::remove(stem + std::to_string(earlier), error);
}

void TableManager::DownloadAndLoad(Ref<Component> go, StateCallback actionState, Callback<> actionLoadStart,
                                   Callback<bool> actionDone) {
    const Stopwatch total;
    const std::string fileName = versionKey();

    // An empty message stands for a running download and shows its share and time. Other text is
    // shown as it is, without either.
    const auto progress = [=](const std::string& message, float share) {
        if (message.empty())
            actionState("DATA DOWNLOADING", share, total.Elapsed());
        else
            actionState(message, 0, "");
    };

    // Only "done" means that a new archive is in place, so the older ones are kept after "pass"
    // and after a failure.
    const auto result = [=](bool ok, std::string text) {
        if (!ok)
            text = ShowDownloadFailure();
        else if (text == "done")
            DeletePastFile();
        actionState("DATA DOWNLOADING", 0, total.Elapsed());
        actionState("DATA DOWNLOAD", 0, text.empty() ? "SUCCESS" : text);
        StartPhases::Reached("tables checked: " + text);
    };

    // Runs after a failed download too, so an archive from an earlier start can still be loaded.
    const auto load = [=] {
        const Stopwatch loading;
        const auto status = [=](float share) { actionState("DATA LOADING", share, loading.Elapsed()); };
        const auto finish = [=] {
            actionState("DATA LOADING", 0, loading.Elapsed());
            actionState("DATA TOTALTIME", 0, total.Elapsed());
            StartPhases::Reached("tables loaded");
            actionDone(true);
            // Without its validators, the archive that lacked a table is fetched again at the next start.
            if (bResourceLoad)
                Prefs::DeleteKey(fileName);
        };
        actionLoadStart();
        actionState("DATA LOADING", 0, "start");
        instance().ThreadOpen(go, fileName, status, finish);
    };

    CoroutineAgent::StartCoroutine(
        AssetBundleCommon::DownloadAsyncTable(ArchiveUrl(), ArchiveFolder(), fileName, progress, result, load));
}
