# tessarim_unity(TARGET GROUPS): compiles the .cpp sources of TARGET as GROUPS
# unity sources, each including a share of them, rather than one object per
# source. A test source is mostly GoogleTest's or Qt Test's macros over the
# same headers: compiled together, they parse and instantiate those once per
# group. The shares are balanced by the size of the sources (the largest
# first, each into the group lightest so far), so that GROUPS compile jobs of
# about equal length keep both cores of a -j2 build busy to the end.
#
# The sources of one target thus share a translation unit: the names in their
# anonymous namespaces must differ across the target. Off with
# -DTESSARIM_UNITY=OFF (one object per source, as for finding such a clash or
# timing the build both ways).
option(TESSARIM_UNITY "Compile the test executables as unity sources" ON)

function(tessarim_unity target groups)
  if(NOT TESSARIM_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(sourceDir ${target} SOURCE_DIR)
  set(keyed "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(IS_ABSOLUTE "${source}")
      set(path "${source}")
    else()
      set(path "${sourceDir}/${source}")
    endif()
    file(SIZE "${path}" size)
    # Zero-padded, so that the sizes sort as text.
    string(LENGTH "${size}" digits)
    math(EXPR pad "10 - ${digits}")
    string(REPEAT "0" ${pad} zeros)
    list(APPEND keyed "${zeros}${size}|${source}")
  endforeach()
  list(SORT keyed ORDER DESCENDING)
  math(EXPR last "${groups} - 1")
  foreach(group RANGE ${last})
    set(load_${group} 0)
  endforeach()
  foreach(entry IN LISTS keyed)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 size)
    list(GET parts 1 source)
    math(EXPR size "${size}")  # Drops the padding.
    set(lightest 0)
    foreach(group RANGE ${last})
      if(load_${group} LESS load_${lightest})
        set(lightest ${group})
      endif()
    endforeach()
    math(EXPR load_${lightest} "${load_${lightest}} + ${size}")
    set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${target}_${lightest}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes the sources included into a unity source for headers, and warns
  # of every test fixture in an anonymous namespace as if a header held it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
