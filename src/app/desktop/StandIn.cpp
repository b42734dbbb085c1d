/*
 * Builds Java objects out of C++ functions and keeps a local log of reports. MakeJavaRecord goes
 * through MakeJavaObject, which lets a callback fill the peer before it is wrapped. RecordReport
 * opens and closes the log for each report, so it holds no state between calls.
 */
#include "app/desktop/StandIn.h"

#include "engine/os/Device.h"
#include "engine/os/files/Checksums.h"
#include "engine/os/files/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Beyond this the file of reports starts over.
constexpr uintmax_t kMaxReportsBytes = 1 << 20;

} // namespace

JavaObject MakeJavaObject(std::string className, const std::function<void(JavaPeer&)>& define) {
    const auto peer = std::make_shared<JavaPeer>(std::move(className));
    define(*peer);
    return JavaObject(peer);
}

JavaObject MakeJavaRecord(std::initializer_list<std::pair<std::string, JavaValue>> fields) {
    // Capturing by reference is enough, since MakeJavaObject runs the callback before it returns.
    return MakeJavaObject("java.lang.Object", [&](JavaPeer& record) {
        for (const auto& [name, value] : fields)
            record.DefineField(name, value);
    });
}

std::string DerivedDeviceId(std::string_view purpose) {
    // The purpose "google" hashes "google:" followed by the device's id, so purposes don't share a
    // value.
    return Strings::ToLower(Md5Hex(Format("{0}:{1}", purpose, Device::UniqueId())));
}

std::string ReportsPath() {
    return Paths::Cache() + "/reports.log";
}

void RecordReport(std::string_view service, std::string_view report) {
    const std::string path = ReportsPath();
    std::error_code missing;
    // On an error file_size returns the largest uintmax_t, which would pass for a full file; the
    // check of the error code, made after the call, rules that out.
    const bool isFull = std::filesystem::file_size(path, missing) > kMaxReportsBytes && !missing;
    // What the services hear of the player, the account id among it, is for the owner's eyes only; so is a file
    // that an earlier version left open to others.
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (isFull ? O_TRUNC : O_APPEND), kOwnerOnly);
    if (file < 0)
        return;
    // The mode given to open counts only when it creates the file, so one that exists is narrowed
    // here.
    fchmod(file, kOwnerOnly);
    const std::string text = Format("{0} {1} {2}\n", Time::LocalNow().ToString(), service, Strings::Trim(report));
    std::string_view line = text;
    // A write may take just part of the line, so the loop goes on with the rest and ends on zero
    // or an error.
    for (ssize_t written = 0; !line.empty() && (written = write(file, line.data(), line.size())) > 0;)
        line.remove_prefix(static_cast<size_t>(written));
    close(file);
}

template <class T>
void JavaBundle::DefinePut(std::string method) {
    // Entries are appended and not looked up by key: a key put twice appears twice in ToString.
    Define(std::move(method), [this](std::string key, T value) { entries.push_back(Format("{0}={1}", key, value)); });
}

JavaBundle::JavaBundle() : JavaPeer("android.os.Bundle") {
    DefinePut<std::string>("putString");
    DefinePut<int64_t>("putLong");
    DefinePut<double>("putDouble");
    DefinePut<bool>("putBoolean");
}
