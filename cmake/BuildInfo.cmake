# The build information embedded into the client (vavuzav/macro/BuildInfo):
#   BuildInfo.versionNumber          VZ_VERSION_NUMBER
#   BuildInfo.versionPath            VZ_VERSION_PATH (without a leading slash)
#   BuildInfo.reproduceAssetVersion  VZ_REPRODUCE_ASSET_VERSION
#   BuildInfo.gitHash                the source revision (git), "-dirty" added
#                                    when tracked files differ from it
#   BuildInfo.buildTime              SOURCE_DATE_EPOCH when set, else the
#                                    revision's commit time (UTC, ISO 8601)
#   BuildInfo.build_uuid             a name-based UUID of all of the above and
#                                    the configuration variant
# An empty value means the build has none: the resource is left out.
#
# The source is rewritten by a step that runs on every build but writes only
# when a value changed, so a commit recompiles one small file, not the tree.
set(VZ_VERSION_NUMBER "1.0.0" CACHE STRING "Application version number (empty: none)")
set(VZ_VERSION_PATH "${VZ_VERSION_NUMBER}" CACHE STRING "Version path under which the game server serves this client (empty: none)")
set(VZ_REPRODUCE_ASSET_VERSION "" CACHE STRING "Asset version replays are made against (empty: none)")

set(VZ_BUILD_INFO_SOURCE ${VZ_GENERATED_DIR}/vavuzav/macro/BuildInfoResources.cpp)
add_custom_target(vz_build_info
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DOUTPUT=${VZ_BUILD_INFO_SOURCE}
    -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/BuildInfoResources.cpp.in
    -DVERSION_NUMBER=${VZ_VERSION_NUMBER}
    -DVERSION_PATH=${VZ_VERSION_PATH}
    -DREPRODUCE_ASSET_VERSION=${VZ_REPRODUCE_ASSET_VERSION}
    -DCONFIG_VARIANT=${VZ_CONFIG_VARIANT}
    -P ${CMAKE_CURRENT_LIST_DIR}/GenerateBuildInfo.cmake
  BYPRODUCTS ${VZ_BUILD_INFO_SOURCE}
  COMMENT "Build information"
  VERBATIM)
