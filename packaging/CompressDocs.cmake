# Run by CPack on its staging tree before the package is made: Debian packages carry manual pages
# and changelogs gzip-compressed (-n: no name or time stamp, so the package is reproducible).
file(GLOB_RECURSE _staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER _staged INCLUDE REGEX "/share/(man/man6/zorvani\\.6|doc/zorvani/changelog)$")
list(LENGTH _staged _count)
if(NOT _count EQUAL 2)
  message(FATAL_ERROR "manual page and changelog not found under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(doc ${_staged})
  execute_process(COMMAND gzip -9nf ${doc} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
