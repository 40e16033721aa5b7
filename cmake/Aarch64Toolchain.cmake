# Cross build for 64-bit ARM (scripts/build aarch64): Debian's cross
# compiler, the target's libraries unpacked by `scripts/setup aarch64` into
# VZ_AARCH64_SYSROOT (default build/sysroot-aarch64), and every target
# program (test discovery, the tests, the field simulator) run under
# qemu-user with the cross C library.
#
# Determinism: aarch64 compilers fuse a * b + c into one rounding where the
# language lets them; the project's flags (cmake/Flags.cmake) turn that off
# with -ffp-contract=off for every build, and a determinism test checks it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT VZ_AARCH64_SYSROOT)
  get_filename_component(VZ_AARCH64_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/sysroot-aarch64" ABSOLUTE)
endif()
set(VZ_AARCH64_SYSROOT "${VZ_AARCH64_SYSROOT}" CACHE PATH "Unpacked arm64 libraries")
set(_libs "${VZ_AARCH64_SYSROOT}/usr/lib/aarch64-linux-gnu")
# Some runtime packages (zlib) put their shared library under /lib.
set(_rootlibs "${VZ_AARCH64_SYSROOT}/lib/aarch64-linux-gnu")

set(CMAKE_FIND_ROOT_PATH "${VZ_AARCH64_SYSROOT}" /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The unpacked headers (the architecture's own directory holds OpenSSL's
# configuration) and libraries, whose own dependencies the linker follows.
set(CMAKE_C_FLAGS_INIT "-isystem ${VZ_AARCH64_SYSROOT}/usr/include -isystem ${VZ_AARCH64_SYSROOT}/usr/include/aarch64-linux-gnu")
# -Wno-psabi: g++ notes that GCC 10 changed how such targets pass pairs of
# doubles; every object here is built by the same compiler.
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT} -Wno-psabi")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${_libs} -Wl,-rpath-link,${_libs}:${_rootlibs}")
set(ENV{PKG_CONFIG_LIBDIR} "${_libs}/pkgconfig:${VZ_AARCH64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${VZ_AARCH64_SYSROOT}")

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=${_libs}:${_rootlibs})
