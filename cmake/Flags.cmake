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
  -ffp-contract=off -fno-fast-math
  # The enumerations make their payloads in a byte buffer and copy them as
  # bytes (lang/Union.hpp); g++ 12's type-based alias analysis dropped such
  # a payload's stores when the value was made in an initializer list and
  # copied into its container (tests/lang/EnumStorageTest.cpp).
  -fno-strict-aliasing)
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
  # g++ 12 with the sanitizers at -O1 reports the inactive text member of a
  # std::variant (every tagged enumeration) as maybe uninitialised on plain
  # assignments; the release build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(vz_flags INTERFACE -Wno-maybe-uninitialized)
  endif()
endif()

# Native g++ builds link with lld (scripts/packages.txt): every benchmark,
# tool and test binary links the whole client with its line tables, about
# 9 s a link with GNU ld and under 2 s with lld, and with links two at a
# time (pool vz_link) the last minute and a half of a cold build was links
# waiting in that queue. The objects are the same; the cross build keeps
# its toolchain's linker and the clang builds their own.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CROSSCOMPILING)
  find_program(VZ_LLD ld.lld)
  if(VZ_LLD)
    add_link_options(-fuse-ld=lld)
  else()
    message(WARNING "ld.lld not found (scripts/setup installs it): linking with the default linker")
  endif()
endif()
