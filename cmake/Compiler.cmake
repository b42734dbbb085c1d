set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # Without the sloppiness ccache refuses every file that uses a precompiled header.
    # Paths under the checkout are hashed relative to it. The precompiled header's own path is handed over whole, so
    # only the files compiled without it build from another checkout's cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(
    -Wall -Wextra -Wshadow-field -Wnon-virtual-dtor -Wimplicit-fallthrough
    # Designated initialisers leave out what keeps its default.
    -Wno-missing-field-initializers
    # A window's OnOpen(arguments) hides the base's OnOpen() on purpose.
    -Wno-overloaded-virtual
    # Field tables take offsets in classes with virtual functions, which is sound without virtual bases.
    -Wno-invalid-offsetof
    # The arithmetic of the Arm phones: unsigned char, and float32 rounded at every step.
    -funsigned-char -ffp-contract=off
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)

if(ZELQOR_SANITIZE)
    add_compile_options(-fsanitize=${ZELQOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZELQOR_SANITIZE})
endif()

add_compile_definitions(
    ZELQOR_VERSION="${PROJECT_VERSION}"
    ZELQOR_DEVELOPMENT=$<BOOL:${ZELQOR_DEVELOPMENT}>)

# Where the checkout and the build lie, for the few files that look there; on every command line they would make each
# file of one checkout compile unlike the same file of another.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/engine/BuildPaths.h CONTENT [[#pragma once
#define ZELQOR_SOURCE_DIR "${PROJECT_SOURCE_DIR}"
#define ZELQOR_BINARY_DIR "${PROJECT_BINARY_DIR}"
]])
