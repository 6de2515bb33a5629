# The core of Tessarim as five static libraries, one per layer, each linking
# only the layers below it:
#   tessarim_geometry   src/geometry
#   tessarim_model      src/model     (geometry)
#   tessarim_construct  src/construct (model)
#   tessarim_render     src/render    (model)
#   tessarim_document   src/document  (construct, render)
# Construct and render stand side by side: neither sees the other's headers.
# Every .cpp and .h of a layer's folders belongs to it, new files included.
# Included by the main project and by the fuzzing project, so that both build
# the same layers (with their own compile options).
#
# A layer sees the headers of its own folders and of the layers that it links,
# and no others: each folder is offered to the compiler through an include
# directory of its own in the build tree that holds only a link to it. An
# include that points upward (model including construct/, any core file
# including Qt) then fails to compile.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH TESSARIM_SOURCE_DIR)

# tessarim_include_root(TARGET FOLDER...): gives TARGET a public include
# directory through which `#include "FOLDER/..."` reaches src/FOLDER, for each
# folder named.
function(tessarim_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  foreach(folder IN LISTS ARGN)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${TESSARIM_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# tessarim_layer(TARGET FOLDERS folder... [LINKS layer...])
function(tessarim_layer target)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;LINKS" ${ARGN})
  set(patterns)
  foreach(folder IN LISTS LAYER_FOLDERS)
    list(APPEND patterns ${TESSARIM_SOURCE_DIR}/src/${folder}/*.cpp ${TESSARIM_SOURCE_DIR}/src/${folder}/*.h)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  add_library(${target} STATIC ${sources})
  tessarim_include_root(${target} ${LAYER_FOLDERS})
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS})
endfunction()

tessarim_layer(tessarim_geometry FOLDERS geometry)
tessarim_layer(tessarim_model FOLDERS model LINKS tessarim_geometry)
tessarim_layer(tessarim_construct FOLDERS construct LINKS tessarim_model)
tessarim_layer(tessarim_render FOLDERS render LINKS tessarim_model)
tessarim_layer(tessarim_document FOLDERS document LINKS tessarim_construct tessarim_render)
