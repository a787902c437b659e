set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# No fused multiply-add: a seed must give the same game on every processor.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)

add_compile_definitions($<$<CONFIG:Debug>:DEBUG>)

set(MARROWVANE_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(MARROWVANE_SANITIZERS)
  # Optimised, or hours of play would take hours. Instrumented code makes the compiler warn of what is not there,
  # such as values left unset inside the standard library's regular expressions.
  add_compile_options(-O1 -Wno-error -Wno-maybe-uninitialized -D_GLIBCXX_ASSERTIONS)
  add_compile_options(-g1 -fno-omit-frame-pointer -fsanitize=${MARROWVANE_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${MARROWVANE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                  CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
