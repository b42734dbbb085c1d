#include "app/Features.h"

// Each is defined in its feature's Connect.cpp.
void ConnectTables();

void ConnectFeatures() {
    ConnectTables();
}
