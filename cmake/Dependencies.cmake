find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 stb imgui
    freetype2 harfbuzz icu-uc icu-i18n
    pugixml simdjson
    libcurl liblzf zlib libarchive openssl sqlite3 fmt)

# Every folder compiles with the same flags, which lets them all share one precompiled header.
add_library(dependencies INTERFACE)
target_link_libraries(dependencies INTERFACE PkgConfig::LIBRARIES Threads::Threads)
target_include_directories(dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
