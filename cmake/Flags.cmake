# Compiler flags shared by every target of the project.
#
# Determinism: battle math is replayed bit for bit on other builds, so no
# contraction into fused multiply-add (which aarch64 compilers otherwise do
# in GNU modes; tests/determinism checks it), no fast-math, SSE2 doubles
# (the x86-64 default) and no x87 long double anywhere.
add_library(vz_flags INTERFACE)
target_compile_options(vz_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wcast-align
  -Wno-missing-field-initializers
  -ffp-contract=off -fno-fast-math)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(vz_flags INTERFACE -Wshadow=local)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # libstdc++ 12's std::stable_sort calls its own deprecated
  # get_temporary_buffer, which clang reports from the caller's code; the g++
  # builds still report deprecated uses of our own.
  target_compile_options(vz_flags INTERFACE -Wno-unused-command-line-argument -Wno-ignored-optimization-argument
    -Wno-deprecated-declarations)
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  target_compile_options(vz_flags INTERFACE -msse2 -mfpmath=sse)
endif()
if(VZ_WERROR)
  target_compile_options(vz_flags INTERFACE -Werror)
endif()
if(VZ_FUZZ)
  # Coverage feedback from every library the fuzz targets reach.
  target_compile_options(vz_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(VZ_SANITIZE)
  target_compile_options(vz_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(vz_flags INTERFACE -fsanitize=address,undefined)
  # Sanitized g++ programs are linked as fixed-position executables: every
  # check of the undefined-behaviour sanitizer keeps a record pointing at
  # its source location and types, and in a position-independent test
  # binary those pointers were 25 million start-up relocations (610 MB of
  # them): the test binary linked in 44 s and took 1.9 s to list its tests,
  # 27 s and 0.7 s without. The release build keeps position-independent
  # executables.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_link_options(-no-pie)
  endif()
  # g++ 12 with the sanitizers at -O1 reports the inactive text member of a
  # std::variant (every tagged enumeration) as maybe uninitialised on plain
  # assignments; the release build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(vz_flags INTERFACE -Wno-maybe-uninitialized)
  endif()
endif()

# Native g++ builds link with gold (binutils): every benchmark, tool and
# test binary links the whole client with its line tables, and gold took
# 14 s and 1.2 GB of its own memory for the release test binary where GNU
# ld took 22 s and 2.6 GB (a benchmark 4.7 s against 8.8 s). gold maps its
# inputs, so its resident size also counts those file pages. Not lld or
# mold: both keep the zero-length unwind entries of g++'s empty cold
# partitions in the unwinder's lookup table, so an exception thrown in such
# a function finds no handler (two tests stopped in std::terminate).
set(_vz_linker "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CROSSCOMPILING)
  set(_vz_linker gold)
endif()
set(VZ_LINKER "${_vz_linker}" CACHE STRING "linker for -fuse-ld= (empty: the compiler's default)")
if(VZ_LINKER)
  add_link_options(-fuse-ld=${VZ_LINKER})
endif()
