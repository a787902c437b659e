include(GoogleTest)

# Adds every folder below `root` that has a CMakeLists.txt.
function(marrowvane_add_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Libraries that every folder uses are parsed once for each of its targets rather than once for each of its files,
# about half of what a file of the game costs to compile. The project's own headers stay out, so a change to one
# rebuilds no more than before.
option(MARROWVANE_PRECOMPILED_HEADERS "Precompile the standard library and other outside headers" ON)
set(MARROWVANE_OUTSIDE_HEADERS <algorithm> <functional> <map> <memory> <optional> <set> <string> <string_view>
                               <unordered_map> <vector> <fmt/format.h> <google/protobuf/message.h>)
function(marrowvane_precompile name)
  if(MARROWVANE_PRECOMPILED_HEADERS)
    target_precompile_headers(${name} PRIVATE ${MARROWVANE_OUTSIDE_HEADERS} ${ARGN})
  endif()
endfunction()

# A static library of the current folder's sources; a main.cpp is left for a program.
function(marrowvane_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  marrowvane_precompile(${name})
endfunction()

# A test program of the current folder's sources. Each test runs in a process of its own.
# The software rasterizer would start a thread for every core in each of the tests that run side by side.
set(MARROWVANE_RASTER_THREADS 2 CACHE STRING "Rasterizer threads of each test that draws")
function(marrowvane_tests name)
  cmake_parse_arguments(ARG "" "LABEL" "LINK" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest_main)
  marrowvane_precompile(${name} <gmock/gmock.h> <filesystem>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 600
                                  ENVIRONMENT LP_NUM_THREADS=${MARROWVANE_RASTER_THREADS})
endfunction()
