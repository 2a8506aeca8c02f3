# Targets are declared by folder: every .cpp file below the named folders belongs to the target.

set(SKARVEL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# Most of a file's compile time goes to the templates that it shares with its neighbours, so each folder is compiled as
# one unit. Names that are local to a file must therefore be unique within its folder.
function(skarvel_compile_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source ${ARGN})
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" group)
        if(NOT IS_ABSOLUTE ${source})
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endif()
    endforeach()
    # g++ takes a unit's files for headers, where an unnamed namespace would be a mistake.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# skarvel_target(NAME LIBRARY|PROGRAM [FOLDERS ...] [FILES ...] [EXCLUDE regex] [LINK ...] [OPTIMIZE level]
#                [PRECOMPILE extra headers ...] [SEPARATELY])
function(skarvel_target name kind)
    cmake_parse_arguments(ARG "SEPARATELY" "OPTIMIZE;EXCLUDE" "FOLDERS;FILES;LINK;PRECOMPILE" ${ARGN})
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
    # Instrumented code is slow to optimise, so there only the targets that ask for it are optimised, and less.
    if(SKARVEL_SANITIZE AND ARG_OPTIMIZE)
        set(ARG_OPTIMIZE 1)
    elseif(SKARVEL_SANITIZE)
        set(ARG_OPTIMIZE 0)
    elseif(NOT DEFINED ARG_OPTIMIZE)
        set(ARG_OPTIMIZE 1)
    endif()
    target_compile_options(${name} PRIVATE -O${ARG_OPTIMIZE})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})

    if(SKARVEL_UNITY AND NOT ARG_SEPARATELY)
        skarvel_compile_by_folder(${name} ${sources})
    endif()

    # A precompiled header pays for itself only from a handful of files on.
    list(LENGTH sources count)
    if(count GREATER 4)
        target_precompile_headers(${name} PRIVATE ${SKARVEL_COMMON_HEADERS} ${ARG_PRECOMPILE})
    endif()
endfunction()
