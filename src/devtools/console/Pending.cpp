// Stand-ins until the log console is written; they do nothing.
#include "devtools/console/UIConsole.h"

bool UIConsole::Attached() {
    return false;
}
void UIConsole::LogVelm(int32_t, std::string_view, std::string_view) {}
void UIConsole::UpdateMonitor(std::string_view) {}
