# Batched compiles (CMake's unity build, GROUP mode): the sources of one
# package directory are compiled together in batches of at most
# VZ_UNITY_BATCH, so the headers they share are parsed, and the templates
# they share instantiated and emitted, once per batch instead of once per
# file. Measured on a cold release build, a batch took about 44 % of the
# CPU of its files compiled one by one.
#
# Batches never cross a package directory (except that a package of fewer
# than VZ_UNITY_MIN sources joins its parent directory's pool): a file added
# to a package moves only that package's batches, so the compiler cache
# keeps every other batch, and files of one batch share a namespace's
# neighbours rather than arbitrary ones.
#
# A file whose internal names (anonymous namespace, static) clash with a
# neighbour's is compiled alone: list it in cmake/UnityAlone.txt with the
# reason, or better, give its helpers names of their own.
#
# A heavy source counts as several (cmake/UnityWeights.txt, with
# VZ_UNITY_WEIGHTS): a batch holds sources of a total weight of at most
# VZ_UNITY_BATCH, an unlisted source weighing 1, so that no batch of heavy
# sources grows into a compile of a minute and gigabytes while the light
# packages keep their batches of eight.
option(VZ_UNITY "Compile each package's sources in batches" ON)
set(VZ_UNITY_BATCH 8 CACHE STRING "at most this many sources per batched compile")
set(VZ_UNITY_MIN 3 CACHE STRING "a package with fewer sources joins its parent directory's batches")
option(VZ_UNITY_WEIGHTS "Weigh the heavy sources of cmake/UnityWeights.txt when filling batches" ON)

function(_vz_unity_targets dir out)
  get_property(_t DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_s ${_subs})
    _vz_unity_targets(${_s} _st)
    list(APPEND _t ${_st})
  endforeach()
  set(${out} ${_t} PARENT_SCOPE)
endfunction()

function(vz_unity_batches)
  if(NOT VZ_UNITY)
    return()
  endif()
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/UnityAlone.txt _alone REGEX "^[^#]")
  set(_alone_abs)
  foreach(_a ${_alone})
    string(REGEX REPLACE "[ \t].*$" "" _a "${_a}")
    # A generated source is named under <build>/, the build directory.
    if(_a MATCHES "^<build>/")
      string(REGEX REPLACE "^<build>/" "${CMAKE_BINARY_DIR}/" _a "${_a}")
      list(APPEND _alone_abs ${_a})
    else()
      list(APPEND _alone_abs ${CMAKE_SOURCE_DIR}/${_a})
    endif()
  endforeach()
  # Weights of heavy sources, by absolute path (a property per file, as
  # the alone list's paths).
  if(VZ_UNITY_WEIGHTS)
    file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/UnityWeights.txt _weights REGEX "^[^#]")
    foreach(_w ${_weights})
      if(NOT _w MATCHES "^([^ \t]+)[ \t]+([0-9]+)")
        message(FATAL_ERROR "cmake/UnityWeights.txt: not a path and a weight: ${_w}")
      endif()
      set(_wp "${CMAKE_MATCH_1}")
      set(_wn "${CMAKE_MATCH_2}")
      if(_wp MATCHES "^<build>/")
        string(REGEX REPLACE "^<build>/" "${CMAKE_BINARY_DIR}/" _wp "${_wp}")
      else()
        # A renamed or removed source would silently lose its weight.
        if(NOT EXISTS "${CMAKE_SOURCE_DIR}/${_wp}")
          message(FATAL_ERROR "cmake/UnityWeights.txt names a source that does not exist: ${_wp}")
        endif()
        set(_wp "${CMAKE_SOURCE_DIR}/${_wp}")
      endif()
      string(MD5 _k ${_wp})
      set_property(GLOBAL PROPERTY _vz_unity_weight_${_k} ${_wn})
    endforeach()
  endif()
  # The targets that compile sources.
  _vz_unity_targets(${CMAKE_SOURCE_DIR} _all)
  set(_targets)
  foreach(_t ${_all})
    get_target_property(_type ${_t} TYPE)
    if(_type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      list(APPEND _targets ${_t})
    endif()
  endforeach()
  set(_listing "")
  # A source compiled into several targets keeps one set of properties:
  # such files are compiled alone.
  foreach(_t ${_targets})
    get_target_property(_srcs ${_t} SOURCES)
    get_target_property(_sdir ${_t} SOURCE_DIR)
    foreach(_s ${_srcs})
      get_filename_component(_abs ${_s} ABSOLUTE BASE_DIR ${_sdir})
      string(MD5 _k ${_abs})
      get_property(_was GLOBAL PROPERTY _vz_unity_seen_${_k})
      if(_was)
        set_property(GLOBAL PROPERTY _vz_unity_shared_${_k} ON)
      else()
        set_property(GLOBAL PROPERTY _vz_unity_seen_${_k} ON)
      endif()
    endforeach()
  endforeach()
  foreach(_t ${_targets})
    get_target_property(_srcs ${_t} SOURCES)
    get_target_property(_sdir ${_t} SOURCE_DIR)
    # Pools by directory.
    set(_dirs)
    foreach(_s ${_srcs})
      if(NOT _s MATCHES "\\.cpp$")
        continue()
      endif()
      get_filename_component(_abs ${_s} ABSOLUTE BASE_DIR ${_sdir})
      string(MD5 _k ${_abs})
      get_property(_sh GLOBAL PROPERTY _vz_unity_shared_${_k})
      if(_sh OR _abs IN_LIST _alone_abs)
        continue()
      endif()
      get_filename_component(_d ${_abs} DIRECTORY)
      string(MD5 _k ${_d})
      list(APPEND _dirs ${_d})
      list(APPEND _pool_${_k} ${_abs})
    endforeach()
    list(REMOVE_DUPLICATES _dirs)
    # Small packages join their parent's pool (once: a parent's pool is
    # not passed further up).
    set(_final)
    foreach(_d ${_dirs})
      string(MD5 _k ${_d})
      list(LENGTH _pool_${_k} _n)
      if(_n LESS VZ_UNITY_MIN)
        get_filename_component(_p ${_d} DIRECTORY)
        string(MD5 _pk ${_p})
        list(APPEND _up_${_pk} ${_pool_${_k}})
        list(APPEND _final ${_p})
      else()
        list(APPEND _final ${_d})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES _final)
    set(_any OFF)
    foreach(_d ${_final})
      string(MD5 _k ${_d})
      set(_files)
      list(LENGTH _pool_${_k} _n)
      if(_n GREATER_EQUAL VZ_UNITY_MIN)
        list(APPEND _files ${_pool_${_k}})
      endif()
      list(APPEND _files ${_up_${_k}})
      list(SORT _files)
      list(LENGTH _files _n)
      if(_n LESS 2)
        continue()
      endif()
      # The pool's weight: its sources' count, each listed heavy source
      # adding its weight less one.
      set(_total ${_n})
      foreach(_f ${_files})
        string(MD5 _k ${_f})
        get_property(_w GLOBAL PROPERTY _vz_unity_weight_${_k})
        if(_w)
          math(EXPR _total "${_total} + ${_w} - 1")
        endif()
      endforeach()
      # ceil(weight / batch) batches of near-equal weight, in name order: a
      # batch is closed before a source that would take it over its share.
      # Without weights that is ceil(n / batch) batches of near-equal size.
      math(EXPR _batches "(${_total} + ${VZ_UNITY_BATCH} - 1) / ${VZ_UNITY_BATCH}")
      math(EXPR _per "(${_total} + ${_batches} - 1) / ${_batches}")
      file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_d})
      string(MAKE_C_IDENTIFIER "${_rel}" _id)
      set(_b 0)
      set(_held 0)
      foreach(_f ${_files})
        string(MD5 _k ${_f})
        get_property(_w GLOBAL PROPERTY _vz_unity_weight_${_k})
        if(NOT _w)
          set(_w 1)
        endif()
        math(EXPR _after "${_held} + ${_w}")
        if(_held GREATER 0 AND _after GREATER _per)
          math(EXPR _b "${_b} + 1")
          set(_after ${_w})
        endif()
        set(_held ${_after})
        set_source_files_properties(${_f} TARGET_DIRECTORY ${_t} PROPERTIES UNITY_GROUP "${_id}_${_b}")
        file(RELATIVE_PATH _frel ${CMAKE_SOURCE_DIR} ${_f})
        string(APPEND _listing "${_t}:${_id}_${_b}\t${_frel}\n")
      endforeach()
      set(_any ON)
    endforeach()
    foreach(_d ${_dirs} ${_final})
      string(MD5 _k ${_d})
      unset(_pool_${_k})
      unset(_up_${_k})
    endforeach()
    if(_any)
      set_target_properties(${_t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
  endforeach()
  # The batches, for scripts/check-unity-names (test architecture.unity_names).
  file(WRITE ${CMAKE_BINARY_DIR}/unity-batches.txt "${_listing}")
  add_test(NAME architecture.unity_names
           COMMAND ${VZ_PYTHON} -B ${CMAKE_SOURCE_DIR}/scripts/check-unity-names ${CMAKE_BINARY_DIR}/unity-batches.txt
                   ${CMAKE_SOURCE_DIR})
  set_tests_properties(architecture.unity_names PROPERTIES LABELS architecture)
endfunction()
