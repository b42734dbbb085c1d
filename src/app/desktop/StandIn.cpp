#include "app/desktop/StandIn.h"

#include "engine/os/Device.h"
#include "engine/os/files/Checksums.h"
#include "engine/os/files/Paths.h"

#include <fstream>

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
    return MakeJavaObject("java.lang.Object", [&](JavaPeer& record) {
        for (const auto& [name, value] : fields)
            record.DefineField(name, value);
    });
}

std::string DerivedDeviceId(std::string_view purpose) {
    return Strings::ToLower(Md5Hex(Format("{0}:{1}", purpose, Device::UniqueId())));
}

std::string ReportsPath() {
    return Paths::Cache() + "/reports.log";
}

void RecordReport(std::string_view service, std::string_view report) {
    const std::string path = ReportsPath();
    std::error_code missing;
    const bool isFull = std::filesystem::file_size(path, missing) > kMaxReportsBytes && !missing;
    std::ofstream file(path, isFull ? std::ios::trunc : std::ios::app);
    file << Time::LocalNow().ToString() << ' ' << service << ' ' << Strings::Trim(report) << '\n';
}

template <class T>
void JavaBundle::DefinePut(std::string method) {
    Define(std::move(method), [this](std::string key, T value) { entries.push_back(Format("{0}={1}", key, value)); });
}

JavaBundle::JavaBundle() : JavaPeer("android.os.Bundle") {
    DefinePut<std::string>("putString");
    DefinePut<int64_t>("putLong");
    DefinePut<double>("putDouble");
    DefinePut<bool>("putBoolean");
}
