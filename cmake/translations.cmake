# The game in the player's language: each translations/snake_LANG.ts is
# compiled by lrelease (Debian's qt6-l10n-tools) into a .qm, and Qt's own
# translations for the same languages (Debian's qt6-translations-l10n) come
# along, so the name box's menu and the boxes' buttons speak it too. All go
# into the program's resources under :/i18n, uncompressed: loading one is a
# look-up in memory, nothing read or unpacked at start.
#
# lrelease is called directly rather than through Qt's qt_add_translations,
# whose CMake package comes only with qt6-tools-dev (Designer, Assistant and
# libclang besides) and is not in the Windows build's Qt.

# The shipped languages: every translations/snake_LANG.ts, so that a new
# language needs no change here.
file(GLOB snake_ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/snake_*.ts)
set(SNAKE_LANGUAGES)
foreach(ts IN LISTS snake_ts_files)
  get_filename_component(name ${ts} NAME_WE)
  string(REGEX REPLACE "^snake_" "" name ${name})
  list(APPEND SNAKE_LANGUAGES ${name})
endforeach()
list(SORT SNAKE_LANGUAGES)

find_program(SNAKE_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(SNAKE_LCONVERT NAMES lconvert lconvert-qt6 HINTS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SNAKE_QT_TRANSLATIONS "/usr/share/qt6/translations" CACHE PATH
    "Qt's own translations (qtbase_LANG.qm), taken into the program")

# The pseudo-language en_XA, in test builds: every text longer, with marks
# above and below, in brackets; run the game with LANGUAGE=en_XA to see what
# cannot grow.
option(SNAKE_PSEUDO_LANGUAGE "Build the pseudo-language en_XA into the program" ${SNAKE_BUILD_TESTS})

set(snake_qm_files)
function(snake_compile_translation ts qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${SNAKE_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling ${ts}"
    VERBATIM)
  set_source_files_properties(${qm} PROPERTIES GENERATED TRUE)
endfunction()

set(snake_i18n_dir ${PROJECT_BINARY_DIR}/i18n)
file(MAKE_DIRECTORY ${snake_i18n_dir})
foreach(language IN LISTS SNAKE_LANGUAGES)
  set(qm ${snake_i18n_dir}/snake_${language}.qm)
  snake_compile_translation(${PROJECT_SOURCE_DIR}/translations/snake_${language}.ts ${qm})
  list(APPEND snake_qm_files ${qm})
  # Qt's own, where Qt is translated into the language (every shipped one
  # is; a language new to the game may not be yet): only the texts of Qt
  # that the game's windows show.
  set(qt_own ${SNAKE_QT_TRANSLATIONS}/qtbase_${language}.qm)
  if(EXISTS ${qt_own})
    set(subset ${PROJECT_SOURCE_DIR}/tools/qt_translations_subset.py)
    add_custom_command(OUTPUT ${snake_i18n_dir}/qtbase_${language}.qm
      COMMAND Python3::Interpreter ${subset} ${SNAKE_LCONVERT} ${SNAKE_LRELEASE} ${qt_own}
              ${snake_i18n_dir}/qtbase_${language}.qm
      DEPENDS ${subset} ${qt_own}
      COMMENT "Qt's own texts in ${language}"
      VERBATIM)
    list(APPEND snake_qm_files ${snake_i18n_dir}/qtbase_${language}.qm)
  else()
    message(STATUS "Qt has no translation into ${language}: its own buttons stay English")
  endif()
endforeach()
if(NOT EXISTS ${SNAKE_QT_TRANSLATIONS}/qtbase_de.qm)
  message(FATAL_ERROR "Qt's translations are missing from ${SNAKE_QT_TRANSLATIONS} (Debian package qt6-translations-l10n)")
endif()

if(SNAKE_PSEUDO_LANGUAGE)
  set(pseudo_ts ${snake_i18n_dir}/snake_en_XA.ts)
  # Every text of the game is in each shipped file; the first serves.
  list(GET SNAKE_LANGUAGES 0 from)
  add_custom_command(OUTPUT ${pseudo_ts}
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/pseudo_translation.py
            ${PROJECT_SOURCE_DIR}/translations/snake_${from}.ts ${pseudo_ts}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/pseudo_translation.py ${PROJECT_SOURCE_DIR}/tools/translations.py ${PROJECT_SOURCE_DIR}/translations/snake_${from}.ts
    COMMENT "Making the pseudo-language"
    VERBATIM)
  snake_compile_translation(${pseudo_ts} ${snake_i18n_dir}/snake_en_XA.qm)
  list(APPEND snake_qm_files ${snake_i18n_dir}/snake_en_XA.qm)
endif()

qt_add_resources(snake_qt snake_translations PREFIX /i18n BASE ${snake_i18n_dir} FILES ${snake_qm_files}
  OPTIONS --no-compress)
