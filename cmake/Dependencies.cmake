# The libraries we call. All are Debian's; packages.txt names their packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
# The feature macros that these packages ask for are on anyway, and would keep the precompiled header from being used.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
# The game opens these two when it first needs them (engine/core/LateLibrary.h), so it takes only their headers.
pkg_check_modules(SDL_MIXER REQUIRED SDL2_mixer)
add_library(velmora_late_libraries INTERFACE)
target_include_directories(velmora_late_libraries SYSTEM INTERFACE ${SDL_MIXER_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS})
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_library(HTTP_PARSER_LIBRARY http_parser REQUIRED)
find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)

if(VELMORA_BUILD_TESTS)
    find_package(benchmark REQUIRED)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    enable_testing()
endif()
