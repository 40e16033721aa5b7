# Precompiled headers for the test binaries: the standard headers most
# files include and the test framework (cmake/pch/Tests.hpp, which takes
# cmake/pch/Standard.hpp) are parsed once per build instead of once per
# compile. One small target compiles it with exactly the test binaries'
# flags and every test binary reuses it (REUSE_FROM). g++ takes a
# precompiled header only when the options that shape it match; CMake
# passes -Winvalid-pch, which with -Werror turns one ignored for a change of
# flags into an error instead of a silent loss.
#
# g++ 12 does not keep a header's `#pragma GCC diagnostic` state in a
# precompiled header. libstdc++'s char_traits.h switches -Warray-bounds,
# -Wstringop-overflow and -Wstringop-overread off around its copies, whose
# reports there are false; in a compile that uses the precompiled header
# they come through for any string built from a text of 16 or more
# characters (`std::string(kDir) + "name"`, and appending alike). The test
# binaries, unoptimised (where those flow warnings hardly run), turn the
# three off, as the library meant. The libraries, the client and the tools
# parse their headers and keep every warning (a precompiled standard header
# saved them about 14 % of compile time, measured on a sample).
#
# Off in the clang, aarch64, o0 and fuzz kinds (scripts/build).
option(VZ_PCH "Precompile the standard and test framework headers of the test binaries" OFF)

# Whether target t compiles with vz_flags (directly or through a library).
function(_vz_pch_uses_flags t out)
  get_property(_memo GLOBAL PROPERTY _vz_pch_flags_${t} SET)
  if(_memo)
    get_property(_v GLOBAL PROPERTY _vz_pch_flags_${t})
    set(${out} ${_v} PARENT_SCOPE)
    return()
  endif()
  # Assumed false while visiting, so a cycle of static libraries ends.
  set_property(GLOBAL PROPERTY _vz_pch_flags_${t} OFF)
  set(_v OFF)
  get_target_property(_type ${t} TYPE)
  set(_links)
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_l ${t} LINK_LIBRARIES)
    if(_l)
      list(APPEND _links ${_l})
    endif()
  endif()
  get_target_property(_il ${t} INTERFACE_LINK_LIBRARIES)
  if(_il)
    list(APPEND _links ${_il})
  endif()
  foreach(_d ${_links})
    if(_d STREQUAL "vz_flags")
      set(_v ON)
      break()
    endif()
    if(TARGET ${_d})
      get_target_property(_imported ${_d} IMPORTED)
      if(NOT _imported)
        _vz_pch_uses_flags(${_d} _dv)
        if(_dv)
          set(_v ON)
          break()
        endif()
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY _vz_pch_flags_${t} ${_v})
  set(${out} ${_v} PARENT_SCOPE)
endfunction()

# The target that compiles one precompiled header, from an empty source.
function(_vz_pch_host name header)
  set(_src ${CMAKE_BINARY_DIR}/${name}.cpp)
  file(WRITE ${_src} "// Compiles the precompiled header the other targets reuse.\n")
  add_library(${name} OBJECT ${_src})
  target_link_libraries(${name} PRIVATE vz_flags ${ARGN})
  target_precompile_headers(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${header}>)
  target_compile_options(${name} PRIVATE ${_VZ_PCH_WARNINGS})
endfunction()

# The warnings libstdc++ turns off in its own copies (see above).
set(_VZ_PCH_WARNINGS $<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread>)

function(vz_precompiled_headers)
  if(NOT VZ_PCH)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "VZ_PCH is made for g++ (the clang kinds build without precompiled headers)")
  endif()
  _vz_unity_targets(${CMAKE_SOURCE_DIR} _all)
  set(_test_users)
  foreach(_t ${_all})
    get_target_property(_type ${_t} TYPE)
    if(NOT _type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _vz_pch_uses_flags(${_t} _uses)
    if(NOT _uses)
      continue()
    endif()
    get_target_property(_links ${_t} LINK_LIBRARIES)
    if("GTest::gtest" IN_LIST _links)
      list(APPEND _test_users ${_t})
    endif()
  endforeach()
  if(_test_users)
    # The test binaries' flags (cmake/Packages.cmake, _vz_test_executable);
    # the framework's targets are imported in tests/ only.
    find_package(GTest REQUIRED)
    _vz_pch_host(vz_pch_tests ${CMAKE_SOURCE_DIR}/cmake/pch/Tests.hpp GTest::gmock GTest::gtest)
    target_compile_options(vz_pch_tests PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
    foreach(_t ${_test_users})
      target_precompile_headers(${_t} REUSE_FROM vz_pch_tests)
      target_compile_options(${_t} PRIVATE ${_VZ_PCH_WARNINGS})
    endforeach()
  endif()
endfunction()
