/*
 * Switches its object off as soon as it is created.
 */
#include "devtools/command/DevConsole.h"

DEFINE_TYPE(EditorActive);

void EditorActive::OnCreate() {
    Object()->SetActive(false);
}
