# The Windows build: cross-built with MinGW-w64 (cmake/mingw-w64-x86_64.cmake)
# against a static Qt, made and tested by scripts/build-windows and
# scripts/test-windows under Wine.
enable_language(RC)

# One program file that runs on its own: Qt, the C/C++ runtime and the
# threads library are linked in, so no DLL has to travel beside it.
function(snake_windows_static target)
  target_link_options(${target} PRIVATE -static)
endfunction()

snake_windows_static(snake)

# The static Qt's Windows platform plugin names a DirectWrite font database
# that the same Qt leaves out (it comes only with Direct2D, which is off): a
# stand-in that ends the program if it is ever asked for (it is not by
# default), linked wherever the plugin is.
add_library(snake_no_directwrite OBJECT ${SNAKE_WINDOWS_QT_GAPS})
target_link_libraries(snake_no_directwrite PRIVATE Qt6::Core)
target_link_libraries(Qt6::QWindowsIntegrationPlugin INTERFACE $<TARGET_OBJECTS:snake_no_directwrite>)

# Debian's rcc compresses with zstd, which this Qt cannot read back.
set_property(TARGET snake_qt APPEND PROPERTY AUTORCC_OPTIONS --no-zstd)
# A windowed program: no console opens beside the game.
set_target_properties(snake PROPERTIES WIN32_EXECUTABLE ON)

# The icon (made from the same pictures as the Linux icons, in full colour
# with smooth edges; the 256-pixel one kept as PNG, as Windows expects), the
# manifest and the version information.
find_program(SNAKE_ICOTOOL icotool REQUIRED)
set(icons_dir ${PROJECT_SOURCE_DIR}/assets/icons)
set(SNAKE_ICO ${PROJECT_BINARY_DIR}/snake.ico)
add_custom_command(OUTPUT ${SNAKE_ICO}
  COMMAND ${SNAKE_ICOTOOL} -c -o ${SNAKE_ICO} --bit-depth=32 ${icons_dir}/snake-32.png ${icons_dir}/snake-48.png
          ${icons_dir}/snake-64.png ${icons_dir}/snake-128.png --raw=${icons_dir}/snake-256.png
  DEPENDS ${icons_dir}/snake-32.png ${icons_dir}/snake-48.png ${icons_dir}/snake-64.png
          ${icons_dir}/snake-128.png ${icons_dir}/snake-256.png
  VERBATIM)
set(SNAKE_MANIFEST ${PROJECT_BINARY_DIR}/snake.exe.manifest)
configure_file(packaging/windows/snake.exe.manifest.in ${SNAKE_MANIFEST} @ONLY)
configure_file(packaging/windows/snake.rc.in ${PROJECT_BINARY_DIR}/snake.rc @ONLY)
target_sources(snake PRIVATE ${PROJECT_BINARY_DIR}/snake.rc ${SNAKE_ICO})
set_source_files_properties(${PROJECT_BINARY_DIR}/snake.rc PROPERTIES
  OBJECT_DEPENDS "${SNAKE_ICO};${SNAKE_MANIFEST}")

if(SNAKE_BUILD_TESTS)
  # Widget tests need Qt's offscreen platform, which a static Qt links in
  # only when asked; the logic tests need no platform at all.
  get_property(programs GLOBAL PROPERTY SNAKE_TEST_PROGRAMS)
  foreach(target ${programs} store_child make_screenshots)
    snake_windows_static(${target})
    get_target_property(libs ${target} LINK_LIBRARIES)
    if("snake_qt" IN_LIST libs OR "snake_app" IN_LIST libs)
      qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
  endforeach()
  # The store's tests with child processes that are killed mid-save, named
  # pipes, symbolic links, permissions and /proc are POSIX-only for now:
  # they are left out of the Windows build until they have a Windows form.
  set_target_properties(store_child store_real_settings PROPERTIES EXCLUDE_FROM_ALL TRUE)

  # snake.exe carries the Windows platform alone (no offscreen one), and a
  # shell runs no .exe by itself: the program's command-line tests in their
  # Windows form.
  add_test(NAME windows_program_qt_style_option COMMAND snake -style Fusion -platform windows)
  add_test(NAME windows_program_qt_platform_option COMMAND snake -platform windows -reverse)
  set_tests_properties(windows_program_qt_style_option windows_program_qt_platform_option PROPERTIES
    ENVIRONMENT "SNAKE_EXIT_AFTER_FIRST_FRAME=1"
    FAIL_REGULAR_EXPRESSION "unknown option;invalid style"
    TIMEOUT 60)
  add_test(NAME windows_program_refuses_unknown_option
    COMMAND sh -c "wine \"$1\" --bogus 2>&1 | grep -q \"unknown option '--bogus'\" && { wine \"$1\" --bogus 2>/dev/null; test $? -eq 2; }"
            sh $<TARGET_FILE:snake>)
  set_tests_properties(windows_program_refuses_unknown_option PROPERTIES TIMEOUT 60)

  # The X11 and Wayland journeys drive the Linux program; scripts/test-windows
  # drives snake.exe under Wine instead. The tree's lint reads the Linux
  # build's compile commands, and runs with the Linux tests.
  file(WRITE ${PROJECT_BINARY_DIR}/CTestCustom.cmake
    "set(CTEST_CUSTOM_TESTS_IGNORE e2e e2e_wayland tree_lint program_qt_style_option program_qt_platform_option program_refuses_unknown_option store_real_settings)\n")
endif()
