# vz_package(NAME DEPS...)
#   Builds the static library of one top-level package from every .cpp file
#   below src/NAME, with src/ (and the generated-code directory) on the
#   include path. Packages may depend on each other mutually; CMake repeats
#   static libraries on the link line as needed.
set(VZ_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${VZ_GENERATED_DIR})

function(vz_package name)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${VZ_GENERATED_DIR})
    target_link_libraries(${name} PUBLIC vz_flags ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src ${VZ_GENERATED_DIR})
    target_link_libraries(${name} INTERFACE vz_flags ${ARGN})
  endif()
  set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
  # Generated type headers are on every package's include path.
  add_dependencies(${name} vz_types)
endfunction()

# vz_test_binary(NAME DIR LIBS...)
#   One GoogleTest binary from every *.cpp under tests/DIR; each test case is
#   registered with CTest.
function(vz_test_binary name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs} ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE VZ_DETERMINISM_DIR="${CMAKE_BINARY_DIR}/determinism")
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${dir})
endfunction()
