# Run by CPack on its staging tree before the Debian package is made. Debian packages carry manual
# pages and changelogs gzip-compressed (-n: no name or time stamp, so the package is reproducible)
# and their lintian overrides in usr/share/lintian/overrides/<package>.
file(GLOB_RECURSE _staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER _staged INCLUDE REGEX "/share/(man/man6/zorvani\\.6|doc/zorvani/changelog)$")
list(LENGTH _staged _count)
if(NOT _count EQUAL 2)
  message(FATAL_ERROR "manual page and changelog not found under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(doc ${_staged})
  execute_process(COMMAND gzip -9nf ${doc} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(_overrides "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
file(MAKE_DIRECTORY "${_overrides}")
file(COPY_FILE "${CPACK_ZORVANI_LINTIAN_OVERRIDES}" "${_overrides}/${CPACK_PACKAGE_NAME}")
