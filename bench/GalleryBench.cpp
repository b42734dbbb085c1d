#include "engine/os/files/Paths.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "support/TempFolder.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Windows opened side by side, each in a process of its own as in the gallery.
constexpr size_t kAtOnce = 4;

/// The texts of one window in one language that are cut, overflow or overlap, at either width. A text counts once
/// however many faults it has, and both texts count that overlap each other.
int CountFaults(const std::string& name, const Gallery::Language& language) {
    UseVirtualTime();
    LoadSampleTables();
    const Shared<Zelqor::Struct::_USER_DATA> player = ReadSamplePlayer("mid-game");
    GameData::Inst()->playerID = player->dwPlayerID;
    GameData::Inst()->UpdateUserData(player);
    Gallery::SetUpStage();
    Gallery::Speak(language);
    Gallery::Show(name);
    Gallery::Settle();
    std::set<std::string> atFault;
    for (const int width : Gallery::kWidths) {
        Gallery::Resize(width);
        for (const UIInspector::TextFault& fault : Gallery::TextFaults()) {
            if (fault.kind == UIInspector::TextFaultKind::Shrunk)
                continue;
            atFault.insert(fault.text->Object()->Path());
            if (fault.other && fault.other->GetComponent<Text>())
                atFault.insert(fault.other->Path());
        }
    }
    return static_cast<int>(atFault.size());
}

struct Child {
    pid_t pid = 0;
    int output = -1;
    std::unique_ptr<TempFolder> data;
};

Child Start(const std::string& name, const Gallery::Language& language) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe");
    Child child{.output = ends[0], .data = std::make_unique<TempFolder>()};
    child.pid = fork();
    if (child.pid == 0) {
        close(ends[0]);
        Paths::SetDataDir(child.data->Path());
        const int count = CountFaults(name, language);
        const bool written = write(ends[1], &count, sizeof count) == sizeof count;
        std::_Exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    return child;
}

int Finish(Child& child, const std::string& name) {
    int count = 0;
    const bool read = ::read(child.output, &count, sizeof count) == sizeof count;
    close(child.output);
    int status = 0;
    if (!read || waitpid(child.pid, &status, 0) != child.pid || status != 0)
        throw std::runtime_error(name + " could not be shown");
    return count;
}

} // namespace

// What the gallery finds, over every window and view in all three languages.
FIGURE("ui.text_overflows") {
    std::vector<std::pair<std::string, Gallery::Language>> exhibits;
    for (const std::string& name : Gallery::Exhibits())
        for (const Gallery::Language& language : Gallery::kLanguages)
            exhibits.emplace_back(name, language);

    int total = 0;
    std::deque<std::pair<Child, std::string>> running;
    for (const auto& [name, language] : exhibits) {
        if (running.size() == kAtOnce) {
            total += Finish(running.front().first, running.front().second);
            running.pop_front();
        }
        running.emplace_back(Start(name, language), name);
    }
    for (auto& [child, name] : running)
        total += Finish(child, name);
    return total;
}
