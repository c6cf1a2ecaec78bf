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
  foreach(target ${programs} make_screenshots)
    snake_windows_static(${target})
    get_target_property(libs ${target} LINK_LIBRARIES)
    if("snake_qt" IN_LIST libs OR "snake_app" IN_LIST libs)
      qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
  endforeach()
  # tests/windows/run.sh runs the tests by label: logic, widget, store,
  # program and tree. The e2e tests drive the Linux program (tests/e2e's Wine
  # driver plays snake.exe instead), lint reads the Linux build's compile
  # commands, and the package tests are the Linux package's.
endif()
