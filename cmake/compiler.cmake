# Language level, warnings and sanitizers, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# ccache cannot keep what was compiled with a precompiled header.
find_program(CCACHE ccache)
if(CCACHE AND NOT QUARVEL_PRECOMPILE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD AND QUARVEL_TESTS)
    add_link_options(-fuse-ld=mold)
endif()

# Options are passed as designated initialisers that leave most fields to their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
if(QUARVEL_WERROR)
    add_compile_options(-Werror)
endif()

if(QUARVEL_SANITIZERS)
    add_compile_options(-fsanitize=${QUARVEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUARVEL_SANITIZERS})
endif()
