# cmake -P script of the vz_build_info step (see BuildInfo.cmake).
find_package(Git QUIET)
set(GIT_HASH "")
set(COMMIT_TIME "")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse HEAD
    OUTPUT_VARIABLE GIT_HASH OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rev ERROR_QUIET)
  if(_rev EQUAL 0)
    execute_process(COMMAND ${GIT_EXECUTABLE} --no-optional-locks -C ${SOURCE_DIR} diff --quiet HEAD --
      RESULT_VARIABLE _dirty ERROR_QUIET)
    if(_dirty EQUAL 1)
      string(APPEND GIT_HASH "-dirty")
    endif()
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE COMMIT_TIME OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  else()
    set(GIT_HASH "")
  endif()
endif()

set(BUILD_TIME "")
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  string(TIMESTAMP BUILD_TIME "%Y-%m-%dT%H:%M:%SZ" UTC)
elseif(NOT COMMIT_TIME STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${COMMIT_TIME}")
  string(TIMESTAMP BUILD_TIME "%Y-%m-%dT%H:%M:%SZ" UTC)
endif()

string(UUID BUILD_UUID NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8
  NAME "vavuzav|${VERSION_NUMBER}|${VERSION_PATH}|${REPRODUCE_ASSET_VERSION}|${GIT_HASH}|${BUILD_TIME}|${CONFIG_VARIANT}"
  TYPE SHA1)

# One table entry per value the build has.
set(ENTRIES "")
function(add_entry name value)
  if(NOT value STREQUAL "")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(ENTRIES "${ENTRIES}      {\"${name}\", \"${value}\"},\n" PARENT_SCOPE)
  endif()
endfunction()
add_entry(BuildInfo.versionNumber "${VERSION_NUMBER}")
add_entry(BuildInfo.versionPath "${VERSION_PATH}")
add_entry(BuildInfo.buildTime "${BUILD_TIME}")
add_entry(BuildInfo.build_uuid "${BUILD_UUID}")
add_entry(BuildInfo.gitHash "${GIT_HASH}")
add_entry(BuildInfo.reproduceAssetVersion "${REPRODUCE_ASSET_VERSION}")

# configure_file leaves the output untouched when its text is unchanged.
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
