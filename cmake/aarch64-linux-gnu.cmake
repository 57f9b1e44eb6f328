# Cross build for 64-bit ARM Linux with Debian's cross compiler; the test programs run under the
# user-mode emulator, with the target's libraries taken from the cross sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Only the target's pkg-config files, so that no library of the build machine is picked up.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} /)

find_program(TORVEX_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(TORVEX_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TORVEX_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()
