# Embedded assets: every file under data/embed/ (but README.md and names
# beginning with ".") becomes one entry of a table compiled into the client,
# keyed by the full class name its logical path is given
# (vavuzav/asset/embed/EmbeddedAssetTools.hpp), written at configure time.
#
# Sets VZ_EMBEDDED_ASSETS_SOURCE (the table's source) for the library that
# owns the embedded assets.
set(_root ${CMAKE_SOURCE_DIR}/data/embed)
file(GLOB_RECURSE _files CONFIGURE_DEPENDS RELATIVE ${_root} ${_root}/*)
list(SORT _files)
set(_arrays "")
set(_rows "")
set(_n 0)
foreach(_f ${_files})
  get_filename_component(_name ${_f} NAME)
  if(_f STREQUAL "README.md" OR _name MATCHES "^\\.")
    continue()
  endif()
  # The class name: the package (directories, "x_" before a leading digit)
  # and the file name with "." as "__".
  string(REPLACE "/" ";" _parts ${_f})
  list(POP_BACK _parts _file)
  set(_pkg "vavuzav.asset.embed")
  foreach(_d ${_parts})
    if(_d MATCHES "^[0-9]")
      set(_d "x_${_d}")
    endif()
    set(_pkg "${_pkg}.${_d}")
  endforeach()
  string(REPLACE "." "__" _class ${_file})
  file(READ ${_root}/${_f} _hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  string(APPEND _arrays "const std::uint8_t kBytes${_n}[] = {${_bytes} 0};\n")
  file(SIZE ${_root}/${_f} _size)
  string(APPEND _rows "    {\"${_pkg}.${_class}\", kBytes${_n}, ${_size}},\n")
  math(EXPR _n "${_n} + 1")
endforeach()
set(VZ_EMBEDDED_ASSETS_SOURCE ${VZ_GENERATED_DIR}/vavuzav/asset/embed/EmbeddedAssetTable.cpp)
set(_text "// Generated from data/embed/ by cmake/EmbeddedAssets.cmake.\n#include \"vavuzav/asset/embed/EmbeddedAssetTable.hpp\"\n\nnamespace vavuzav::asset::embed {\n\nnamespace {\n${_arrays}const EmbeddedAssetTable::Entry kEntries[] = {\n${_rows}    {\"\", nullptr, 0}};\n}  // namespace\n\nconst EmbeddedAssetTable& EmbeddedAssetTable::compiled() {\n  static const EmbeddedAssetTable table(std::span(kEntries, ${_n}));\n  return table;\n}\n\n}  // namespace vavuzav::asset::embed\n")
# Written only when it changes, so that a configure run rebuilds nothing.
set(_old "")
if(EXISTS ${VZ_EMBEDDED_ASSETS_SOURCE})
  file(READ ${VZ_EMBEDDED_ASSETS_SOURCE} _old)
endif()
if(NOT _old STREQUAL _text)
  file(WRITE ${VZ_EMBEDDED_ASSETS_SOURCE} "${_text}")
endif()
