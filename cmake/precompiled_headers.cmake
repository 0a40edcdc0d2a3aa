# Half of a typical source's compile time goes into the standard headers, so they are compiled once for all.
# The project's own headers stay out, so that changing one rebuilds only its users.

# precompiled_header(<name> [HEADERS ...] [LIBRARIES ...]): the standard headers that nearly every source
# needs, and those named.
function(precompiled_header name)
    if(NOT QUARVEL_PRECOMPILE)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_precompile_headers(${name} PRIVATE <algorithm> <array> <chrono> <cmath> <functional> <map> <memory>
                              <optional> <span> <string> <string_view> <variant> <vector> ${arg_HEADERS})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
endfunction()

# use_precompiled_header(<target> <name>): the target must be compiled with the ordinary options.
function(use_precompiled_header target name)
    if(QUARVEL_PRECOMPILE)
        target_precompile_headers(${target} REUSE_FROM ${name})
    endif()
endfunction()

precompiled_header(standard_headers)
