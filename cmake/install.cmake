# Install rules and the Debian package. The game itself builds anywhere Qt 6
# does; only this desktop integration follows the freedesktop.org layout.

if(UNIX AND NOT APPLE)
  include(GNUInstallDirs)

  # Debian keeps games in /usr/games (and /usr/local/games), both on a user's
  # PATH there. For a prefix whose games/ is not on the PATH (~/.local),
  # configure with -DSNAKE_INSTALL_BINDIR=bin.
  set(SNAKE_INSTALL_BINDIR games CACHE STRING "Where the program goes, under the install prefix")
  install(TARGETS snake RUNTIME DESTINATION ${SNAKE_INSTALL_BINDIR})

  # Desktop entry and metainfo are named after the application id, and carry
  # the game's name and summary in each shipped language.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB snake_ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/snake_*.ts)
  set(desktop_translations ${PROJECT_SOURCE_DIR}/tools/desktop_translations.py)
  set(desktop_entry ${PROJECT_BINARY_DIR}/${SNAKE_APP_ID}.desktop)
  set(metainfo ${PROJECT_BINARY_DIR}/${SNAKE_APP_ID}.metainfo.xml)
  configure_file(packaging/snake.metainfo.xml.in ${metainfo}.in @ONLY)
  add_custom_command(OUTPUT ${desktop_entry} ${metainfo}
    COMMAND Python3::Interpreter ${desktop_translations} desktop ${PROJECT_SOURCE_DIR}/packaging/snake.desktop
            ${desktop_entry}
    COMMAND Python3::Interpreter ${desktop_translations} metainfo ${metainfo}.in ${metainfo}
    DEPENDS ${desktop_translations} ${PROJECT_SOURCE_DIR}/tools/translations.py
            ${PROJECT_SOURCE_DIR}/packaging/snake.desktop ${metainfo}.in ${snake_ts_files}
    COMMENT "The desktop entry and metainfo in every language"
    VERBATIM)
  add_custom_target(desktop_files ALL DEPENDS ${desktop_entry} ${metainfo})
  install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  foreach(size 32 48 64 128 256)
    install(FILES assets/icons/snake-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME snake.png)
  endforeach()
  install(FILES assets/icons/snake.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  # Licences (ours and the built-in fonts', machine-readable), the changelog
  # and the manual page, compressed as Debian wants them: gzip -9, no name
  # or time stamp inside, so that every build makes the same bytes.
  install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  configure_file(packaging/snake.6.in ${PROJECT_BINARY_DIR}/snake.6 @ONLY)
  set(compressed)
  foreach(pair "packaging/changelog|changelog.gz" "${PROJECT_BINARY_DIR}/snake.6|snake.6.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 plain)
    list(GET pair 1 gz)
    get_filename_component(plain ${plain} ABSOLUTE)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${gz}
                       COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${plain} ${PROJECT_BINARY_DIR}/${gz}
                       DEPENDS ${plain} VERBATIM)
    list(APPEND compressed ${PROJECT_BINARY_DIR}/${gz})
  endforeach()
  add_custom_target(snake_docs ALL DEPENDS ${compressed})
  install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${PROJECT_BINARY_DIR}/snake.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

  # Link only the libraries the program really calls, so the package does not
  # depend on ones Qt's link interface merely drags along (OpenGL).
  target_link_options(snake PRIVATE "LINKER:--as-needed")

  # --- Debian package (cpack -G DEB) ---
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME snake)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_VENDOR "Snake game developers")
  set(CPACK_PACKAGE_CONTACT "Snake game developers <snake-game@users.noreply.github.com>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classic arcade game: steer a growing snake to the food")
  set(CPACK_PACKAGE_DESCRIPTION
"Snake is a small single-player arcade game. Steer a chain of grey squares
with the arrow keys to the red food square inside a walled playfield. Every
meal scores points and makes the snake longer; running into the wall or into
its own body ends the game.
.
Three levels set the pace (Easy, Medium, Hard), and scores can be saved under
the player's name and looked up again later.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/snake-game/snake")
  # Depends from the libraries the program links (dpkg-shlibdeps): Qt 6,
  # SQLite (the score store) and the C/C++ runtime they stand on.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The sound server's client library (libpulse-simple), which the game
  # loads when it first plays a sound rather than links, so shlibdeps does
  # not see it; shlibdeps' findings are added to this.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpulse0")
  # Qt's Wayland plugin: with it the game is a native client on a Wayland
  # desktop, without it Qt falls back to X11 through Xwayland.
  # The fonts for the scripts the bundled ones lack (they cover Latin,
  # Cyrillic, Greek and Hebrew): DejaVu Sans for Arabic, Noto Sans CJK for
  # Japanese and Chinese; without them those letters show as boxes.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core, fonts-noto-cjk")
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
  include(CPack)
else()
  # Elsewhere the program only; bundling Qt beside it is windeployqt's or
  # macdeployqt's job (docs/BUILDING.md).
  install(TARGETS snake)
endif()
