# The few kinds of target that the project is made of.

# prxm2_sources(<variable> <folder> [EXCEPT <subfolder>...])
# Every source below a folder, so that adding a file needs no change to the build.
function(prxm2_sources variable folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCEPT")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    foreach(subfolder ${arg_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "^(${folder}/)?${subfolder}(/|$)")
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# prxm2_library(<name> <folder> [EXCEPT <subfolder>...] [PUBLIC <library>...] [PRIVATE <library>...])
# The static library prxm2_<name>. All such libraries share the precompiled header of the first.
function(prxm2_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCEPT;PUBLIC;PRIVATE")
    prxm2_sources(sources ${folder} EXCEPT ${arg_EXCEPT})
    add_library(prxm2_${name} STATIC ${sources})
    target_link_libraries(prxm2_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(name STREQUAL "base")
        target_precompile_headers(prxm2_base PRIVATE ${PRXM2_COMMON_HEADERS})
    else()
        target_precompile_headers(prxm2_${name} REUSE_FROM prxm2_base)
    endif()
endfunction()

# prxm2_floor(<folder> [the options of prxm2_library])
# A floor of the client: a library that sees the floors declared before it.
function(prxm2_floor folder)
    prxm2_library(${folder} ${folder} ${ARGN})
    get_property(floors GLOBAL PROPERTY PRXM2_FLOORS)
    target_link_libraries(prxm2_${folder} PUBLIC ${floors})
    set_property(GLOBAL APPEND PROPERTY PRXM2_FLOORS prxm2_${folder})
endfunction()

# prxm2_link_game(<program>)
# Links every floor whole: component types register themselves, and often only a layout names them.
function(prxm2_link_game program)
    get_property(floors GLOBAL PROPERTY PRXM2_FLOORS)
    target_link_libraries(${program} PRIVATE ${floors})
    foreach(floor ${floors})
        set_property(TARGET ${program} PROPERTY LINK_LIBRARY_OVERRIDE_${floor} WHOLE_ARCHIVE)
    endforeach()
endfunction()

set(PRXM2_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
