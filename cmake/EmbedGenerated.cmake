# zorvani_embed_generated(TARGET <target> NAME <resource name> PREFIX <path> BASE <dir>
#                         FILES <files...> GENERATOR <target that makes them>)
# Embeds files that another folder generates at build time into <target> as Qt resources. The
# files come from a custom command elsewhere, so every target that reads them waits for the
# generator; the resource object libraries Qt adds for a static library included.
function(zorvani_embed_generated)
  cmake_parse_arguments(EMBED "" "TARGET;NAME;PREFIX;BASE;GENERATOR" "FILES" ${ARGN})
  set_source_files_properties(${EMBED_FILES} PROPERTIES GENERATED TRUE)
  qt_add_resources(${EMBED_TARGET} ${EMBED_NAME} PREFIX ${EMBED_PREFIX} BASE ${EMBED_BASE}
                   FILES ${EMBED_FILES} OUTPUT_TARGETS resource_targets)
  foreach(reader ${EMBED_TARGET} ${resource_targets})
    add_dependencies(${reader} ${EMBED_GENERATOR})
  endforeach()
endfunction()
