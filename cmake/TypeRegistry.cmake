# The type registry generator (tools/typegen) turns the schema files into C++
# types and registry tables at build time, under <build>/generated.
#
# vz_type_registry(TARGET name HOME namespace OUT dir SOURCES_VAR var [SRC dir] SCHEMAS files...)
#   Adds the custom target `name` that runs the generator and sets `var` to
#   the generated sources, which the caller adds to one library or binary:
#   the table of every entry (RegistryTable.cpp) and, per schema file (area),
#   the operations of the area's types (Ops_<area>.cpp, and
#   Ops_<area>_<type>[_eq|_text|_slots|_wrap].cpp for each large enumeration) and its registry
#   entries (Types_<area>.cpp); a large one in parts (Types_<area>_<k>.cpp,
#   ..._text_<k>.cpp), as the generator's --list names them. Every generated
#   header is announced to the build, and every target that may include one
#   depends on `name`.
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
  # The areas and their files are read from the schema when configuring; a
  # schema change configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${R_SCHEMAS} ${VZ_TYPEGEN_FILES})
  execute_process(
    COMMAND ${VZ_PYTHON} -B ${VZ_TYPEGEN} --home ${R_HOME} --out ${R_OUT} --src ${R_SRC} --list ${R_SCHEMAS}
    OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "typegen --list failed for ${R_TARGET}")
  endif()
  string(REPLACE "::" "/" _home_dir "${R_HOME}")
  set(_dir ${R_OUT}/${_home_dir})
  string(STRIP "${_out}" _out)
  string(REPLACE "\n" ";" _lines "${_out}")
  set(_srcs ${_dir}/RegistryTable.cpp)
  set(_headers)
  foreach(_line ${_lines})
    string(REPLACE " " ";" _words "${_line}")
    list(POP_FRONT _words _what _area)
    if(_what STREQUAL "header")
      list(APPEND _headers ${R_OUT}/${_area})
    elseif(_what STREQUAL "source")
      list(APPEND _srcs ${_dir}/${_words})
    endif()
  endforeach()
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${R_TARGET}.stamp)
  add_custom_command(
    OUTPUT ${_stamp}
    BYPRODUCTS ${_srcs} ${_headers}
    COMMAND ${VZ_PYTHON} -B ${VZ_TYPEGEN} --home ${R_HOME} --out ${R_OUT} --src ${R_SRC}
            --stamp ${_stamp} ${R_SCHEMAS}
    DEPENDS ${R_SCHEMAS} ${VZ_TYPEGEN_FILES}
    COMMENT "Generating serialized types (${R_TARGET})"
    VERBATIM)
  add_custom_target(${R_TARGET} DEPENDS ${_stamp})
  set(${R_SOURCES_VAR} ${_srcs} PARENT_SCOPE)
endfunction()
