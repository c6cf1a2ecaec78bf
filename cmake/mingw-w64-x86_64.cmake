# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix-threads
# flavour: Qt 6 needs std::thread and std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SNAKE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SNAKE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SNAKE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${SNAKE_MINGW_TRIPLE}-windres)

# Look for headers and libraries in the MinGW sysroot (and in any prefix given
# with CMAKE_PREFIX_PATH, such as the Windows Qt), never in the Linux system;
# programs are looked for on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${SNAKE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
