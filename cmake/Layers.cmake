# The layers of the game as libraries, and the check that their includes point down only.

add_custom_target(check_layers ALL
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers
  COMMENT "Checking that includes point down only")

set(HEXFRONT_COMMON_HEADERS
    <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <unordered_set> <vector> <fmt/format.h> <pugixml.hpp>)

# Most of a small file's compile time goes into its headers, so the files of one folder are compiled as one. Names
# that are private to a file must therefore differ within its folder. Unlike CMake's own unity builds, these units
# include by relative path, which lets checkouts share the compiler cache.
function(hexfront_join_by_folder result)
  set(units)
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
    cmake_path(GET name PARENT_PATH folder)
    string(REPLACE / - unit ${folder})
    file(RELATIVE_PATH path ${PROJECT_BINARY_DIR}/units ${source})
    string(APPEND text_of_${unit} "#include \"${path}\"\n")
    list(APPEND units ${unit})
  endforeach()
  list(REMOVE_DUPLICATES units)
  foreach(unit IN LISTS units)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/units/${unit}.cpp CONTENT "${text_of_${unit}}")
  endforeach()
  list(TRANSFORM units REPLACE ".+" "${PROJECT_BINARY_DIR}/units/\\0.cpp")
  set(${result} ${units} PARENT_SCOPE)
endfunction()

# Every source file below the given folders, relative to the calling CMakeLists.txt.
function(hexfront_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  if(HEXFRONT_JOIN_SOURCES)
    hexfront_join_by_folder(sources ${sources})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# hexfront_layer(name FOLDERS <below src/>... LINKS <libraries>...) makes the library hexfront_<name>.
function(hexfront_layer name)
  cmake_parse_arguments(layer "" "" "FOLDERS;LINKS" ${ARGN})
  list(TRANSFORM layer_FOLDERS PREPEND src/)
  hexfront_sources(sources ${layer_FOLDERS})
  add_library(hexfront_${name} STATIC ${sources})
  target_include_directories(hexfront_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(hexfront_${name} PUBLIC ${layer_LINKS})
  target_precompile_headers(hexfront_${name} PRIVATE ${HEXFRONT_COMMON_HEADERS})
endfunction()

# hexfront_program(name FOLDERS <folders>... LINKS <libraries>...) makes a program beside the staged data.
function(hexfront_program name)
  cmake_parse_arguments(program "" "" "FOLDERS;LINKS" ${ARGN})
  hexfront_sources(sources ${program_FOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${program_LINKS})
  add_dependencies(${name} data)
endfunction()
