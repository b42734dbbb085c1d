// Stand-ins until the command window is written.
#include "devtools/command/DevConsole.h"

void DevConsole::DisPlayMenu(bool value) {
    displayMenu = value;
}
