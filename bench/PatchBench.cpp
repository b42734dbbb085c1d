/*
 * Compares the game's own patch installation with a plain download and unpacking of archives from
 * the same local server. BestSeconds empties the patch folder before each run and keeps the
 * shortest time, and the figure divides the installer's best by the plain loop's.
 */
#include "core/assets/ArchiveReader.h"
#include "engine/os/net/Http.h"
#include "engine/time/Loop.h"
#include "patch/install/PatchManager.h"
#include "support/Bench.h"
#include "support/LocalServer.h"

#include <chrono>

namespace {

constexpr int kMegabytes = 200;
constexpr int kArchives = 13;

/// Of three runs, each into empty folders.
double BestSeconds(const std::function<void()>& install) {
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 3; ++run) {
        // Emptied before the clock starts, so that the deletion is not counted.
        std::filesystem::remove_all(PatchLayout().root);
        const auto start = std::chrono::steady_clock::now();
        install();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void FetchAndUnpack(const std::string& url) {
    const std::string folder = PatchLayout().root;
    for (int n = 0; n < kArchives; ++n) {
        // All archives are downloaded to the same path, so each has to be unpacked before the next
        // is fetched.
        HttpRequest({.url = Format("{0}/Pack/Android/pack{1}.tar", url, n), .downloadTo = folder + "pack"}).Wait();
        ArchiveReader archive(folder + "pack", ArchiveReader::Format::Tar);
        while (const std::optional<std::string> name = archive.NextFile())
            archive.ExtractTo(folder + *name);
    }
}

void Patch(const std::string& url) {
    const auto patcher = SceneObject::Create("patcher")->AddComponent<PatchManager>();
    auto state = PatchManager::State::Initialize;
    // The callback writes to a local variable, which the loop below reads after each step.
    patcher->Setup(url, [&](PatchManager::State reported, auto&&...) { state = reported; }, false);
    patcher->DownLoadSizeCheckOK();
    patcher->Starting();
    // Relies on the order of the enum: a state below Completed keeps the loop going, and one above
    // it ends the loop and is reported as a failure.
    while (state < PatchManager::State::Completed)
        Loop::Step();
    if (state != PatchManager::State::Completed)
        throw std::runtime_error("The installation failed");
    patcher->Object()->DestroyNow();
}

} // namespace

FIGURE("patch.install_ratio") {
    Time::SetClock(Clock::Virtual());
    const LocalServer server;
    server.Call("publish_assets", Format(R"({{"version": 1, "fillers": {0}}})", kMegabytes));
    const std::string url = server.ControlUrl() + "assets";
    return BestSeconds([&] { Patch(url); }) / BestSeconds([&] { FetchAndUnpack(url); });
}
