# tessarim_precompile(TARGET HEADER...): compiles the heavy headers that most
# sources of TARGET include (Qt, CLI11, GoogleTest) once for the target rather
# than once per source. Off with -DTESSARIM_PCH=OFF, which shows a source that
# relies on them without including what it uses.
option(TESSARIM_PCH "Precompile the Qt, CLI11 and GoogleTest headers of each target" ON)

function(tessarim_precompile target)
  if(TESSARIM_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
