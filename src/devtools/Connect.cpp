#include "devtools/command/DevConsole.h"
#include "devtools/console/UIConsole.h"
#include "flow/FlowHooks.h"
#include "flow/state/StateHooks.h"
#include "net/PushHooks.h"
#include "ui/UIHooks.h"

void ConnectDevtools() {
    StateHooks::dismissDeveloperMenu.Connect([] {
        if (!DevConsole::DisPlayMenu())
            return false;
        DevConsole::DisPlayMenu(false);
        return true;
    });
    PushHooks::isDeveloperMenuShown.Connect([] { return DevConsole::DisPlayMenu(); });
    StateHooks::hasLogConsole.Connect(&UIConsole::Attached);
    UIHooks::messageLogged.Connect([](LogLevel type, std::string_view condition, std::string_view stackTrace) {
        UIConsole::LogVelm(ToInt(type), condition, stackTrace);
    });
    UIHooks::errorSummaryChanged.Connect(&UIConsole::UpdateMonitor);
    // No tool has a root of its own to spare: the command window lives on the managers' shared root, which a reload
    // must take down, and the log console under the hub, while what it gathers outlasts every root anyway.
    FlowHooks::isDebugOverlay.Connect([](const Ref<SceneObject>&) { return false; });
}
