# The type registry generator (tools/typegen) turns the schema files into C++
# types and registry tables at build time, under <build>/generated.
#
# vz_type_registry(TARGET name HOME namespace OUT dir SOURCES_VAR var [SRC dir] SCHEMAS files...)
#   Adds the custom target `name` that runs the generator and sets `var` to
#   the generated sources, which the caller adds to one library or binary.
#   Every target that may include a generated header depends on `name`.
#   SRC is where hand-written headers live (default src/).

# Debian's interpreter first: the build must not depend on a user's own Python.
find_program(VZ_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT VZ_PYTHON)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(VZ_PYTHON ${Python3_EXECUTABLE})
endif()

set(VZ_TYPEGEN ${CMAKE_SOURCE_DIR}/tools/typegen/typegen.py)
file(GLOB VZ_TYPEGEN_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/typegen/*.py)

function(vz_type_registry)
  cmake_parse_arguments(R "" "TARGET;HOME;OUT;SOURCES_VAR;SRC" "SCHEMAS" ${ARGN})
  if(NOT R_SRC)
    set(R_SRC ${CMAKE_SOURCE_DIR}/src)
  endif()
  execute_process(
    COMMAND ${VZ_PYTHON} -B ${VZ_TYPEGEN} --home ${R_HOME} --out ${R_OUT} --list ${R_SCHEMAS}
    OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "typegen --list failed for ${R_TARGET}")
  endif()
  string(STRIP "${_out}" _out)
  string(REPLACE "\n" ";" _srcs "${_out}")
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${R_TARGET}.stamp)
  add_custom_command(
    OUTPUT ${_stamp}
    BYPRODUCTS ${_srcs}
    COMMAND ${VZ_PYTHON} -B ${VZ_TYPEGEN} --home ${R_HOME} --out ${R_OUT} --src ${R_SRC}
            --stamp ${_stamp} ${R_SCHEMAS}
    DEPENDS ${R_SCHEMAS} ${VZ_TYPEGEN_FILES}
    COMMENT "Generating serialized types (${R_TARGET})"
    VERBATIM)
  add_custom_target(${R_TARGET} DEPENDS ${_stamp})
  set(${R_SOURCES_VAR} ${_srcs} PARENT_SCOPE)
endfunction()
