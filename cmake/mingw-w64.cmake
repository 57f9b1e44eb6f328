# Cross build for 64-bit Windows with Debian's mingw-w64 compiler (posix threads, for std::thread and
# the C++ library's time functions). The test programs run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Only the target's pkg-config files, so that the build machine's libvterm is not picked up.
set(ENV{PKG_CONFIG_LIBDIR} /usr/x86_64-w64-mingw32/lib/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} /)

# One file that runs on any Windows: the C++ runtime, libgcc and the thread library linked in. The
# test discovery under wine needs it too, since wine does not find the compiler's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(TORVEX_WINE NAMES wine)
if(TORVEX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TORVEX_WINE})
endif()
