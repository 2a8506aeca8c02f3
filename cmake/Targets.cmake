# Targets are declared by folder: every .cpp file below the named folders belongs to the target.

set(SKARVEL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# skarvel_target(NAME LIBRARY|PROGRAM [FOLDERS ...] [FILES ...] [EXCLUDE regex] [LINK ...] [OPTIMIZE level]
#                [PRECOMPILE extra headers ...])
function(skarvel_target name kind)
    cmake_parse_arguments(ARG "" "OPTIMIZE;EXCLUDE" "FOLDERS;FILES;LINK;PRECOMPILE" ${ARGN})
    set(sources ${ARG_FILES})
    foreach(folder ${ARG_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    if(NOT sources)
        if(kind STREQUAL LIBRARY)
            add_library(${name} INTERFACE)
            target_link_libraries(${name} INTERFACE ${ARG_LINK})
        endif()
        return()
    endif()

    if(kind STREQUAL LIBRARY)
        add_library(${name} STATIC ${sources})
    else()
        add_executable(${name} ${sources})
    endif()
    if(NOT DEFINED ARG_OPTIMIZE)
        set(ARG_OPTIMIZE 1)
    endif()
    target_compile_options(${name} PRIVATE -O${ARG_OPTIMIZE})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})

    # A precompiled header pays for itself only from a handful of files on.
    list(LENGTH sources count)
    if(count GREATER 4)
        target_precompile_headers(${name} PRIVATE ${SKARVEL_COMMON_HEADERS} ${ARG_PRECOMPILE})
    endif()
endfunction()
