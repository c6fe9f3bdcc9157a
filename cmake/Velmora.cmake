# The kinds of target in this project. Each takes SOURCES and LIBRARIES.

# A target that exists only to build a precompiled header for others.
function(velmora_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt PkgConfig::JSONCPP)
endfunction()

# None of our own headers belongs here: a change to one would rebuild everything.
set(precompiled
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <json/json.h>)
velmora_precompile(velmora_pch ${precompiled})
if(VELMORA_BUILD_TESTS)
    velmora_precompile(velmora_test_pch ${precompiled} <gtest/gtest.h> <gmock/gmock.h>)
    target_link_libraries(velmora_test_pch PRIVATE GTest::gmock)
endif()

function(velmora_set_up_target name pch)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    target_sources(${name} PRIVATE ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_LIBRARIES} fmt::fmt PkgConfig::JSONCPP Threads::Threads)
    target_precompile_headers(${name} REUSE_FROM ${pch})
endfunction()

function(velmora_add_folders)
    foreach(folder ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

function(velmora_library name)
    add_library(${name} STATIC)
    velmora_set_up_target(${name} velmora_pch ${ARGN})
endfunction()

# One folder of the game. The folders call each other, so their objects are gathered in the one library velmora_game.
function(velmora_game_folder name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_library(${name} OBJECT)
    velmora_set_up_target(${name} velmora_pch ${ARGN})
    target_sources(velmora_game PRIVATE $<TARGET_OBJECTS:${name}>)
    target_link_libraries(velmora_game PUBLIC ${arg_LIBRARIES})
endfunction()

function(velmora_program name)
    add_executable(${name})
    velmora_set_up_target(${name} velmora_pch ${ARGN})
endfunction()

# Fixtures that several test programs share.
function(velmora_test_library name)
    add_library(${name} STATIC)
    velmora_set_up_target(${name} velmora_test_pch ${ARGN})
    target_link_libraries(${name} PUBLIC GTest::gmock)
endfunction()

# A GoogleTest program. CTest runs each of its cases in a process of its own.
function(velmora_test name)
    add_executable(${name})
    velmora_set_up_target(${name} velmora_test_pch ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
