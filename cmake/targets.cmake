# quarvel_library(<name> [PUBLIC ...] [PRIVATE ...]): the static library quarvel_<name>, made of
# every source in and below the calling folder but main.cpp. Headers are included by their path from src/.
function(quarvel_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
    add_library(quarvel_${name} STATIC ${sources})
    target_include_directories(quarvel_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    use_precompiled_header(quarvel_${name} standard_headers)
    if(ARGN)
        target_link_libraries(quarvel_${name} ${ARGN})
    endif()
endfunction()

# quarvel_program(<name> <libraries...>): a program that is installed, made of the calling folder's main.cpp.
function(quarvel_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    install(TARGETS ${name} DESTINATION bin)
endfunction()

# quarvel_tests(<name> <libraries...>): the test program <name>_tests, made of every source in and
# below the calling folder. It runs in the project's root, where it finds assets/.
function(quarvel_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name}_tests PRIVATE GTest::gmock_main ${ARGN})
    use_precompiled_header(${name}_tests test_headers)
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTIES TIMEOUT 600)
endfunction()

# Adds every folder directly below the calling one that has a CMakeLists.txt.
function(quarvel_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()
