# The table of Unicode's full case foldings (statuses C and F) that the
# score store folds names with, made at build time from the Unicode data's
# CaseFolding.txt (Debian package unicode-data).
#
# Included: snake_case_fold_table(TARGET) gives TARGET the table.
# Run as a script (cmake -DSOURCE=... -DOUTPUT=... -P this file): writes it.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(SNAKE_CASE_FOLDING "/usr/share/unicode/CaseFolding.txt" CACHE FILEPATH
    "Unicode's CaseFolding.txt (Debian package unicode-data)")
  set(_snake_case_fold_script "${CMAKE_CURRENT_LIST_FILE}")
  function(snake_case_fold_table target)
    if(NOT EXISTS "${SNAKE_CASE_FOLDING}")
      message(FATAL_ERROR "${SNAKE_CASE_FOLDING} is missing: install the package unicode-data, "
        "or set SNAKE_CASE_FOLDING to Unicode's CaseFolding.txt")
    endif()
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/generated")
    add_custom_command(OUTPUT "${dir}/case_fold_table.inc"
      COMMAND ${CMAKE_COMMAND} -DSOURCE=${SNAKE_CASE_FOLDING} -DOUTPUT=${dir}/case_fold_table.inc
        -P "${_snake_case_fold_script}"
      DEPENDS "${SNAKE_CASE_FOLDING}" "${_snake_case_fold_script}"
      COMMENT "Case folding table from ${SNAKE_CASE_FOLDING}")
    target_sources(${target} PRIVATE "${dir}/case_fold_table.inc")
    target_include_directories(${target} PRIVATE "${dir}")
  endfunction()
  return()
endif()

file(STRINGS "${SOURCE}" lines REGEX "^[0-9A-F]+; [CF];")
set(table "")
set(count 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([0-9A-F]+); [CF]; ([0-9A-F ]+);")
    message(FATAL_ERROR "unexpected line in ${SOURCE}: ${line}")
  endif()
  set(from "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" to)
  string(REPLACE " " ";" to "${to}")
  set(targets "")
  foreach(t IN LISTS to)
    string(APPEND targets "0x${t}, ")
  endforeach()
  string(APPEND table "{0x${from}, {${targets}}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count LESS 1000)
  message(FATAL_ERROR "${SOURCE} holds only ${count} foldings")
endif()
set(text "// Made from ${SOURCE} by cmake/case_fold_table.cmake; do not edit.\n${table}")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
