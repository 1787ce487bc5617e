# The sources below a folder, without those of programs.
function(zelmo_sources result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/main(\\.cpp|/[^/]*)$")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# A target that only compiles headers for others to reuse.
function(zelmo_precompiled name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(ZELMO_COMMON_HEADERS
    <algorithm> <array> <chrono> <deque> <filesystem> <functional> <future> <map> <memory> <optional> <ranges>
    <set> <span> <sstream> <string> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json_fwd.hpp>
    <engine/scene/Scene.h>)
zelmo_precompiled(common-headers ${ZELMO_COMMON_HEADERS})

# Code outside the engine includes only its public headers: those that lie in no `backend/` folder.
function(zelmo_public_engine_headers_only name folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    set(stamp ${CMAKE_BINARY_DIR}/checks/${name}.engine-headers)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_SOURCE_DIR}/${folder} -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/PublicEngineHeaders.cmake
        DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/PublicEngineHeaders.cmake
        COMMENT "Checking that ${folder} includes only the engine's public headers")
    add_custom_target(${name}-engine-headers DEPENDS ${stamp})
    add_dependencies(${name} ${name}-engine-headers)
endfunction()

# zelmo_library(name folder [libraries...])
function(zelmo_library name folder)
    zelmo_sources(sources ${folder})
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common-headers)
    if(NOT name STREQUAL engine)
        zelmo_public_engine_headers_only(${name} ${folder})
    endif()
endfunction()

# zelmo_program(name SOURCES ... LIBRARIES ... [HEADERS precompiled-target])
function(zelmo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" HEADERS "SOURCES;LIBRARIES")
    if(NOT arg_HEADERS)
        set(arg_HEADERS common-headers)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM ${arg_HEADERS})
    add_dependencies(${name} art)
endfunction()
