# Stages the game's resources in <build>/data, beside the programs. SVG art is rasterised at the size that its
# root element states; every other file is copied.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(STAGED_DATA ${PROJECT_BINARY_DIR}/data)
set(staged_files)

macro(stage_copy source name)
  add_custom_command(OUTPUT ${STAGED_DATA}/${name} DEPENDS ${source}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${STAGED_DATA}/${name}
    COMMENT "Staging ${name}" VERBATIM)
  list(APPEND staged_files ${STAGED_DATA}/${name})
endmacro()

# Further arguments go to the rasteriser.
macro(stage_picture source name)
  add_custom_command(OUTPUT ${STAGED_DATA}/${name} DEPENDS ${source}
    COMMAND ${RSVG_CONVERT} ${ARGN} --output ${STAGED_DATA}/${name} ${source}
    COMMENT "Rasterising ${name}" VERBATIM)
  list(APPEND staged_files ${STAGED_DATA}/${name})
endmacro()

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data data/*)
foreach(file IN LISTS data_files)
  if(file MATCHES "^(.*)\\.svg$")
    stage_picture(${PROJECT_SOURCE_DIR}/data/${file} ${CMAKE_MATCH_1}.png)
  else()
    stage_copy(${PROJECT_SOURCE_DIR}/data/${file} ${file})
  endif()
endforeach()

add_custom_target(data ALL DEPENDS ${staged_files})
