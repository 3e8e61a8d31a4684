# The layers of the game as libraries, and the check that their includes point down only.

add_custom_target(check_layers ALL
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers
  COMMENT "Checking that includes point down only")

set(HEXFRONT_COMMON_HEADERS
    <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <unordered_set> <vector> <fmt/format.h> <pugixml.hpp>)

# Every source file below the given folders, relative to the calling CMakeLists.txt.
function(hexfront_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# hexfront_layer(name FOLDERS <below src/>... LINKS <libraries>...) makes the library hexfront_<name>.
function(hexfront_layer name)
  cmake_parse_arguments(layer "" "" "FOLDERS;LINKS" ${ARGN})
  list(TRANSFORM layer_FOLDERS PREPEND src/)
  hexfront_sources(sources ${layer_FOLDERS})
  if(NOT sources)
    add_library(hexfront_${name} INTERFACE)
    target_link_libraries(hexfront_${name} INTERFACE ${layer_LINKS})
    return()
  endif()
  add_library(hexfront_${name} STATIC ${sources})
  target_include_directories(hexfront_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(hexfront_${name} PUBLIC ${layer_LINKS})
  target_precompile_headers(hexfront_${name} PRIVATE ${HEXFRONT_COMMON_HEADERS})
endfunction()

# hexfront_program(name FOLDERS <folders>... LINKS <libraries>...) makes a program beside the staged data.
function(hexfront_program name)
  cmake_parse_arguments(program "" "" "FOLDERS;LINKS" ${ARGN})
  hexfront_sources(sources ${program_FOLDERS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${program_LINKS})
  add_dependencies(${name} data)
endfunction()
