# The large constant tables of the start-up routine (the master table
# catalogue, the button records) are data under data/; tools/constgen writes
# their C++ into <build>/generated at build time.
#
# vz_constant_table(KIND source OUTPUTS files...) -> appends the outputs to
#   VZ_CONST_TABLE_OUTPUTS; add them to the library that includes them.
set(VZ_CONSTGEN ${CMAKE_SOURCE_DIR}/tools/constgen/constgen.py)
file(GLOB VZ_CONSTGEN_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/constgen/*.py)
set(VZ_CONST_TABLE_OUTPUTS "")

function(vz_constant_table kind source target)
  cmake_parse_arguments(C "" "" "OUTPUTS" ${ARGN})
  add_custom_command(
    OUTPUT ${C_OUTPUTS}
    COMMAND ${VZ_PYTHON} -B ${VZ_CONSTGEN} ${kind} ${CMAKE_SOURCE_DIR}/${source} ${target}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} ${VZ_CONSTGEN_FILES}
    COMMENT "Generating constant tables (${kind})"
    VERBATIM)
  set(VZ_CONST_TABLE_OUTPUTS ${VZ_CONST_TABLE_OUTPUTS} ${C_OUTPUTS} PARENT_SCOPE)
endfunction()

set(_ms ${VZ_GENERATED_DIR}/vavuzav/master/generated/MasterSummaryRows.hpp)
vz_constant_table(master-summary data/master_summary.txt ${_ms} OUTPUTS ${_ms})

# The button records: their two record types and one header and source per
# class of records (the list is asked of the generator at configure time).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/button_configs.txt)
execute_process(
  COMMAND ${VZ_PYTHON} -B ${VZ_CONSTGEN} list-buttons ${CMAKE_SOURCE_DIR}/data/button_configs.txt ${VZ_GENERATED_DIR}
  OUTPUT_VARIABLE _buttons RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "constgen list-buttons failed")
endif()
string(STRIP "${_buttons}" _buttons)
string(REPLACE "\n" ";" _buttons "${_buttons}")
vz_constant_table(buttons data/button_configs.txt ${VZ_GENERATED_DIR} OUTPUTS ${_buttons})

# The asset groups' contents, one row per AssetGroupKind constructor of each
# file's span (data/asset_groups/; the generator reads the constructors from
# the schema). Their headers go to the library that runs the rows.
set(VZ_ASSET_GROUP_ROWS "")
foreach(_half start battle_dialog battle_common)
  set(_out ${VZ_GENERATED_DIR}/vavuzav/asset/generated/${_half}/GroupRows.hpp)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${VZ_PYTHON} -B ${VZ_CONSTGEN} asset-groups ${CMAKE_SOURCE_DIR}/data/asset_groups/${_half}.txt ${_out}
            ${CMAKE_SOURCE_DIR}/schema/section_input.schema
    DEPENDS ${CMAKE_SOURCE_DIR}/data/asset_groups/${_half}.txt ${CMAKE_SOURCE_DIR}/schema/section_input.schema
            ${VZ_CONSTGEN_FILES}
    COMMENT "Generating the asset group rows (${_half})"
    VERBATIM)
  list(APPEND VZ_ASSET_GROUP_ROWS ${_out})
endforeach()

# The master table classes by catalogue name: the catalogue's rows matched
# with the table classes the sources define (tools/constgen scans src/ for
# their definitions and headers), rewritten after any source change but
# left untouched when it comes out the same. One source of the start-up
# routine includes it (it names every table type).
file(GLOB_RECURSE _vz_table_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.hpp ${CMAKE_SOURCE_DIR}/src/*.cpp)
set(VZ_MASTER_TABLE_CLASS_ROWS ${VZ_GENERATED_DIR}/vavuzav/asset/logic/generated/MasterTableClassRows.hpp)
add_custom_command(
  OUTPUT ${VZ_MASTER_TABLE_CLASS_ROWS}
  COMMAND ${VZ_PYTHON} -B ${VZ_CONSTGEN} master-classes ${CMAKE_SOURCE_DIR}/data/master_summary.txt
          ${VZ_MASTER_TABLE_CLASS_ROWS} ${CMAKE_SOURCE_DIR}/src
  DEPENDS ${CMAKE_SOURCE_DIR}/data/master_summary.txt ${VZ_CONSTGEN_FILES} ${_vz_table_sources}
  COMMENT "Generating the master table classes"
  VERBATIM)
