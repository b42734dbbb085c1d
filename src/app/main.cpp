#include "app/Program.h"

#include <malloc.h>

int main(int argc, char** argv) {
    // Each thread that allocates would get an arena of its own, whose freed memory stays resident and out of reach of
    // the others. The workers (table loads, sockets, downloads) allocate little, and the main thread does the rest.
    mallopt(M_ARENA_MAX, 1);
    return RunProgram(argc, argv);
}
