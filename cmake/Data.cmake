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

find_path(REAL_FLAGS_FOLDER de.svg PATHS /usr/share/iso-flags-svg/country-4x3 REQUIRED)
file(GLOB real_flags RELATIVE ${REAL_FLAGS_FOLDER} ${REAL_FLAGS_FOLDER}/[a-z][a-z].svg)
foreach(flag IN LISTS real_flags)
  cmake_path(GET flag STEM code)
  stage_picture(${REAL_FLAGS_FOLDER}/${flag} Flags/${code}.png --width 192 --height 144)
endforeach()

find_path(TEXT_FONTS_FOLDER Inter-Regular.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)
foreach(weight Regular Medium SemiBold Bold)
  stage_copy(${TEXT_FONTS_FOLDER}/Inter-${weight}.otf fonts/Inter-${weight}.otf)
endforeach()
find_file(ICON_FONT materialdesignicons-webfont.ttf
  PATHS /usr/share/fonts/truetype/materialdesignicons-webfont REQUIRED)
stage_copy(${ICON_FONT} fonts/icons.ttf)

add_custom_target(data ALL DEPENDS ${staged_files})
