# AddressSanitizer and UndefinedBehaviorSanitizer over everything built here
# (scripts/test builds such a tree in build-asan). -O1 keeps the build quick
# and the stacks readable; -g1 gives file and line in reports without the
# size of full debug information.
if(NOT SNAKE_SANITIZE)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  message(FATAL_ERROR "SNAKE_SANITIZE needs GCC or Clang")
endif()

# float-cast-overflow is undefined behaviour too (a double out of an int's
# range, as in rounding pixel sizes) but not in GCC's "undefined" group.
add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -O1 -g1)
add_link_options(-fsanitize=address,undefined,float-cast-overflow)

# intercept_tls_get_addr=0: this runtime (GCC 12) takes a block of dynamic
# thread-local storage that starts 16 bytes into a page for one with the header
# of C libraries before 2.25, reads a made-up range from the 16 bytes before it,
# and LeakSanitizer's tracer crashes scanning that range at exit (which tests
# it hits depends only on where the allocator puts the block). Without the
# interception those blocks are still scanned: they are allocated by the
# dynamic linker, whose allocations LeakSanitizer counts as roots.
set(SNAKE_ASAN_OPTIONS
    "halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0")
set(SNAKE_LSAN_OPTIONS "print_suppressions=0")
set(SNAKE_UBSAN_OPTIONS "halt_on_error=1:print_stacktrace=1")
set(supp ${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp)
file(READ ${supp} SNAKE_LSAN_SUPPRESSIONS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${supp})
configure_file(${PROJECT_SOURCE_DIR}/tests/sanitizers/sanitizer_options.cpp.in
               ${PROJECT_BINARY_DIR}/sanitizer_options.cpp @ONLY)
add_library(snake_sanitizer_options OBJECT ${PROJECT_BINARY_DIR}/sanitizer_options.cpp)

# Links the settings into every program defined under DIR, however a test
# starts it. Called once all targets exist.
function(snake_sanitize_executables dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${t} PRIVATE snake_sanitizer_options)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    snake_sanitize_executables(${sub})
  endforeach()
endfunction()
