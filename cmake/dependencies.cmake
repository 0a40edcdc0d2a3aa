# The libraries that shared code may use: fmt, nlohmann-json and stb, as the targets
# quarvel::fmt, quarvel::json and quarvel::stb.

find_path(FMT_INCLUDE_DIR fmt/core.h NO_CMAKE_FIND_ROOT_PATH PATHS /usr/include REQUIRED)
find_path(JSON_INCLUDE_DIR nlohmann/json.hpp NO_CMAKE_FIND_ROOT_PATH PATHS /usr/include REQUIRED)
find_path(STB_INCLUDE_DIR stb/stb_image.h NO_CMAKE_FIND_ROOT_PATH PATHS /usr/include REQUIRED)

# They are reached through a folder of links, so that the web toolchain never sees the
# system's C library headers.
set(linked_headers "${PROJECT_BINARY_DIR}/third_party")
file(MAKE_DIRECTORY "${linked_headers}")
file(CREATE_LINK "${FMT_INCLUDE_DIR}/fmt" "${linked_headers}/fmt" SYMBOLIC)
file(CREATE_LINK "${JSON_INCLUDE_DIR}/nlohmann" "${linked_headers}/nlohmann" SYMBOLIC)
file(CREATE_LINK "${STB_INCLUDE_DIR}/stb" "${linked_headers}/stb" SYMBOLIC)

foreach(library fmt json stb)
    add_library(quarvel::${library} INTERFACE IMPORTED)
    target_include_directories(quarvel::${library} SYSTEM INTERFACE "${linked_headers}")
endforeach()

if(EMSCRIPTEN)
    target_compile_definitions(quarvel::fmt INTERFACE FMT_HEADER_ONLY)
else()
    find_package(fmt REQUIRED)
    target_link_libraries(quarvel::fmt INTERFACE fmt::fmt)
    find_package(PkgConfig REQUIRED)
endif()
