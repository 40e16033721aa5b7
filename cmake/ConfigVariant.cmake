# The one configuration variant of this build (VZ_CONFIG_VARIANT): its class
# is compiled into DevSwitcher::buildVariant() by a file generated at
# configure time, which changes only when the choice changes.
set(VZ_CONFIG_VARIANTS
  DevConfig               # vavuzav.config.core: the base defaults
  DevConfig_patch         # vavuzav.config.tovix: the release build
  DevConfig_staging       # vavuzav.config: the staging server
  DevConfig_develop       # vavuzav.config.core: the development server and branch
  DevConfig_individual    # vavuzav.config.core: offline, against the fake server
  DevConfig_custom        # vavuzav.config.tovix: a server on a private network
  DevConfig_headless)     # vavuzav.config.desktop: offline and headless on a desktop
set(VZ_CONFIG_VARIANT DevConfig_headless CACHE STRING
  "The configuration variant this build names (one of VZ_CONFIG_VARIANTS)")
set_property(CACHE VZ_CONFIG_VARIANT PROPERTY STRINGS ${VZ_CONFIG_VARIANTS})
if(NOT VZ_CONFIG_VARIANT IN_LIST VZ_CONFIG_VARIANTS)
  message(FATAL_ERROR "VZ_CONFIG_VARIANT=${VZ_CONFIG_VARIANT} is not one of: ${VZ_CONFIG_VARIANTS}")
endif()

set(_pkg_DevConfig vavuzav/config/core)
set(_pkg_DevConfig_patch vavuzav/config/tovix)
set(_pkg_DevConfig_staging vavuzav/config)
set(_pkg_DevConfig_develop vavuzav/config/core)
set(_pkg_DevConfig_individual vavuzav/config/core)
set(_pkg_DevConfig_custom vavuzav/config/tovix)
set(_pkg_DevConfig_headless vavuzav/config/desktop)

set(VZ_VARIANT_HEADER "${_pkg_${VZ_CONFIG_VARIANT}}/${VZ_CONFIG_VARIANT}.hpp")
string(REPLACE "/" "::" VZ_VARIANT_CLASS "${_pkg_${VZ_CONFIG_VARIANT}}::${VZ_CONFIG_VARIANT}")
set(VZ_CONFIG_VARIANT_SOURCE ${VZ_GENERATED_DIR}/vavuzav/DevSwitcherVariant.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/DevSwitcherVariant.cpp.in ${VZ_CONFIG_VARIANT_SOURCE} @ONLY)
