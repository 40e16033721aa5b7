# The libraries of the client and the graph between them.
#
# vz_library(NAME [DIRS dirs...] [FILES patterns...] [DEPS libs...] [LIBS targets...]
#            [SOURCES files...] [GENERATED])
#   Declares the static library NAME. Its sources are the files of the
#   package directories under src/ it names:
#     DIRS  a/b      the package a/b's own files (not its subpackages);
#           a/b/**   a/b and every package below it, except those another
#                    entry names more precisely (the longest entry wins).
#     FILES a/b/X.hpp, a/b/X*.cpp
#                    single files (globs) of a package the library shares
#                    with another; they win over every DIRS entry.
#   DEPS are libraries declared before this one: a library can only use what
#   is declared above it, so the graph cannot hold a cycle. LIBS are outside
#   (imported) targets. SOURCES are generated sources added as they are.
#   GENERATED marks the one library that holds the generated type headers
#   (for the include check, which cannot see them before a build).
#
# vz_libraries_done()
#   After the last vz_library: hands every file under src/ to its one
#   library (a file that none or two claim stops the configuration with its
#   name), writes the graph to <build>/libraries.json for
#   scripts/check-includes and adds the `check_includes` target.
set(VZ_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${VZ_GENERATED_DIR})
set(VZ_LIBGRAPH ${CMAKE_SOURCE_DIR}/scripts/check-includes)
set_property(GLOBAL PROPERTY VZ_LIBRARIES "")

function(vz_library name)
  cmake_parse_arguments(L "GENERATED" "" "DIRS;FILES;DEPS;LIBS;SOURCES" ${ARGN})
  get_property(VZ_LIBRARIES GLOBAL PROPERTY VZ_LIBRARIES)
  foreach(_d ${L_DEPS})
    if(NOT _d IN_LIST VZ_LIBRARIES)
      message(FATAL_ERROR "vz_library(${name}): DEPS ${_d} is not a library declared above ${name}. "
                          "Declare a library below the libraries it uses; two libraries that need each "
                          "other are one library (or one of them must stop needing the other).")
    endif()
  endforeach()
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${VZ_GENERATED_DIR})
  target_link_libraries(${name} PUBLIC vz_flags ${L_DEPS} ${L_LIBS})
  if(L_SOURCES)
    target_sources(${name} PRIVATE ${L_SOURCES})
  endif()
  set_property(GLOBAL APPEND PROPERTY VZ_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY VZ_LIB_${name}_DIRS ${L_DIRS})
  set_property(GLOBAL PROPERTY VZ_LIB_${name}_FILES ${L_FILES})
  set_property(GLOBAL PROPERTY VZ_LIB_${name}_DEPS ${L_DEPS})
  set_property(GLOBAL PROPERTY VZ_LIB_${name}_GENERATED ${L_GENERATED})
endfunction()

# A list as a JSON array of strings.
function(_vz_json_list out)
  set(_s "")
  foreach(_x ${ARGN})
    if(_s)
      string(APPEND _s ", ")
    endif()
    string(APPEND _s "\"${_x}\"")
  endforeach()
  set(${out} "[${_s}]" PARENT_SCOPE)
endfunction()

function(vz_libraries_done)
  get_property(VZ_LIBRARIES GLOBAL PROPERTY VZ_LIBRARIES)
  set(_json "{\n  \"libraries\": [\n")
  set(_first TRUE)
  foreach(_lib ${VZ_LIBRARIES})
    get_property(_dirs GLOBAL PROPERTY VZ_LIB_${_lib}_DIRS)
    get_property(_files GLOBAL PROPERTY VZ_LIB_${_lib}_FILES)
    get_property(_deps GLOBAL PROPERTY VZ_LIB_${_lib}_DEPS)
    get_property(_gen GLOBAL PROPERTY VZ_LIB_${_lib}_GENERATED)
    _vz_json_list(_jd ${_dirs})
    _vz_json_list(_jf ${_files})
    _vz_json_list(_jp ${_deps})
    if(_gen)
      set(_jg true)
    else()
      set(_jg false)
    endif()
    if(NOT _first)
      string(APPEND _json ",\n")
    endif()
    set(_first FALSE)
    string(APPEND _json "    {\"name\": \"${_lib}\", \"dirs\": ${_jd}, \"files\": ${_jf}, \"deps\": ${_jp}, \"generated\": ${_jg}}")
  endforeach()
  string(APPEND _json "\n  ]\n}\n")
  set(_graph ${CMAKE_BINARY_DIR}/libraries.json)
  file(WRITE ${_graph} "${_json}")

  # Every source under src/ to its library; a new or removed file configures again.
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*)
  set(_assign ${CMAKE_BINARY_DIR}/libraries-sources.cmake)
  execute_process(
    COMMAND ${VZ_PYTHON} -B ${VZ_LIBGRAPH} --graph ${_graph} --src ${CMAKE_SOURCE_DIR}/src --assign ${_assign}
    RESULT_VARIABLE _rc ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${_err}")
  endif()
  include(${_assign})
  foreach(_lib ${VZ_LIBRARIES})
    # Generated type headers are on every library's include path.
    add_dependencies(${_lib} ${VZ_TYPES_GEN})
  endforeach()
  foreach(_lib ${VZ_LIBRARIES})
    get_target_property(_srcs ${_lib} SOURCES)
    set(_has_cpp FALSE)
    foreach(_s ${_srcs})
      if(_s MATCHES "\\.cpp$")
        set(_has_cpp TRUE)
      endif()
    endforeach()
    if(NOT _has_cpp)
      # A library of headers only still links like the others.
      set(_empty ${CMAKE_BINARY_DIR}/vz_empty_${_lib}.cpp)
      # Written only when it changes: a rewrite at every configure would
      # recompile and relink the library on every build.
      file(CONFIGURE OUTPUT ${_empty} CONTENT "// ${_lib} has headers only.\n")
      target_sources(${_lib} PRIVATE ${_empty})
    endif()
  endforeach()

  add_custom_target(check_includes
    COMMAND ${VZ_PYTHON} -B ${VZ_LIBGRAPH} --graph ${_graph} --src ${CMAKE_SOURCE_DIR}/src
    COMMENT "Checking includes against the library graph"
    VERBATIM)
  add_test(NAME architecture.includes
           COMMAND ${VZ_PYTHON} -B ${VZ_LIBGRAPH} --graph ${_graph} --src ${CMAKE_SOURCE_DIR}/src)
  set_tests_properties(architecture.includes PROPERTIES LABELS architecture)
  # The documents name only files and tests that exist (scripts/check-doc-names).
  add_test(NAME architecture.doc_names COMMAND ${VZ_PYTHON} -B ${CMAKE_SOURCE_DIR}/scripts/check-doc-names
                                                ${CMAKE_SOURCE_DIR})
  set_tests_properties(architecture.doc_names PROPERTIES LABELS architecture)
endfunction()

# vz_test_binary(NAME DIR [MAIN file] LIBS...)
#   One GoogleTest binary from every *.cpp under tests/DIR; each test case is
#   registered with CTest. MAIN is the test entry (default: the one that runs
#   the client's start-up routine, which needs the library `vavuzav`).
#
# vz_library_tests(NAME LIBRARIES libs... [MAIN file] [LIBS libs...])
#   The test binary NAME of one or more libraries: every *.cpp under tests/
#   whose mirrored src/ directory one of them owns (tests/a/b/XTest.cpp
#   tests the package a/b), linking those libraries and LIBS only. MAIN is
#   the test entry (default: the one that runs the client's start-up
#   routine, which needs the library `vavuzav`).
function(vz_test_binary name dir)
  cmake_parse_arguments(T "" "MAIN" "" ${ARGN})
  if(NOT T_MAIN)
    set(T_MAIN ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
  endif()
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  _vz_test_executable(${name} ${T_MAIN} "${_srcs}" ${dir} ${T_UNPARSED_ARGUMENTS})
endfunction()

set(VZ_DETERMINISM_OUT ${CMAKE_BINARY_DIR}/determinism)
set(VZ_FIELDS_SRC ${CMAKE_SOURCE_DIR}/tools/fieldsim/fields)
configure_file(${CMAKE_SOURCE_DIR}/tests/support/BuildPaths.hpp.in
               ${CMAKE_BINARY_DIR}/generated-test-paths/support/BuildPaths.hpp @ONLY)
function(_vz_test_executable name main srcs label)
  add_executable(${name} ${srcs} ${main})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_BINARY_DIR}/generated-test-paths)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest)
  # The release build's tests unoptimised: the code under test is the
  # libraries', built at -O2; the tests' own objects (fixtures,
  # expectations, the headers' templates they instantiate) compiled 11-24 %
  # faster than at -O1 (the context, character and quest battle tests'
  # batches). The uninitialised-use warnings, which need the optimiser's
  # flow analysis, still run over the libraries.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
  if(VZ_SANITIZE)
    _vz_sharded_tests(${name} ${label})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
  endif()
endfunction()

# Under the sanitizers a large test binary takes about 1.7 s to start and
# stop (its instrumented start-up routine and the leak check at exit): one
# process per case cost about 4,000 CPU-seconds for 2,700 cases, most of the
# stage's run. There a binary runs in VZ_TEST_SHARDS processes instead, each
# case exactly once (GoogleTest's sharding), each shard writing its cases'
# report to test-reports/ for the count scripts/test prints.
set(VZ_TEST_SHARDS 24 CACHE STRING "processes per test binary under the sanitizers")
function(_vz_sharded_tests name label)
  set(_reports ${CMAKE_BINARY_DIR}/test-reports)
  math(EXPR _last "${VZ_TEST_SHARDS} - 1")
  foreach(_i RANGE ${_last})
    add_test(NAME ${name}.shard.${_i} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}.shard.${_i} PROPERTIES LABELS "${label};shard" ENVIRONMENT
      "GTEST_TOTAL_SHARDS=${VZ_TEST_SHARDS};GTEST_SHARD_INDEX=${_i};GTEST_OUTPUT=xml:${_reports}/${name}.${_i}.xml")
  endforeach()
endfunction()

function(vz_library_tests name)
  cmake_parse_arguments(T "" "MAIN" "LIBRARIES;LIBS" ${ARGN})
  if(NOT T_MAIN)
    set(T_MAIN ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
  endif()
  set(_srcs)
  foreach(_lib ${T_LIBRARIES})
    get_property(_s GLOBAL PROPERTY VZ_TESTS_OF_${_lib})
    list(APPEND _srcs ${_s})
    set_property(GLOBAL APPEND PROPERTY VZ_TESTED_LIBRARIES ${_lib})
  endforeach()
  if(NOT _srcs)
    return()
  endif()
  string(REGEX REPLACE "_tests$" "" _label ${name})
  _vz_test_executable(${name} ${T_MAIN} "${_srcs}" ${_label} ${T_LIBRARIES} ${T_LIBS})
endfunction()

# After the last vz_library_tests: no library's tests are left out.
function(vz_library_tests_done)
  get_property(_libs GLOBAL PROPERTY VZ_LIBRARIES)
  get_property(_tested GLOBAL PROPERTY VZ_TESTED_LIBRARIES)
  foreach(_lib ${_libs})
    get_property(_s GLOBAL PROPERTY VZ_TESTS_OF_${_lib})
    if(_s AND NOT _lib IN_LIST _tested)
      message(FATAL_ERROR "the tests of library ${_lib} are in no test binary: name it in a vz_library_tests() "
                          "of tests/CMakeLists.txt")
    endif()
  endforeach()
endfunction()

# Hands the test sources under tests/ (but DIRS) to the libraries that own
# the mirrored src/ directories, for vz_library_tests.
function(vz_assign_tests)
  cmake_parse_arguments(T "" "" "EXCEPT" ${ARGN})
  set(_args)
  foreach(_d ${T_EXCEPT})
    list(APPEND _args --except ${_d})
  endforeach()
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
  set(_out ${CMAKE_BINARY_DIR}/libraries-tests.cmake)
  execute_process(
    COMMAND ${VZ_PYTHON} -B ${VZ_LIBGRAPH} --graph ${CMAKE_BINARY_DIR}/libraries.json --src ${CMAKE_SOURCE_DIR}/src
            --tests ${CMAKE_SOURCE_DIR}/tests ${_args} --assign-tests ${_out}
    RESULT_VARIABLE _rc ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${_err}")
  endif()
  include(${_out})
endfunction()
