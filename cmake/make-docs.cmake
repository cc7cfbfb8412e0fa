# Makes the HTML reference and the manuals in DIR (html/, man/man1/,
# man/man3/) from DIR/Doxyfile and DIR/listas.1: the docs target. Any
# warning of Doxygen's fails it.
#
# Each name that Doxygen gives a page of its own (a function, a type) is a
# page that only points to another (".so man3/lista.3"), which man follows
# and Debian's packaging turns into a symbolic link. The pages of the header
# files repeat the lists of their modules' pages without the contracts, so
# they are dropped, and the names that pointed to them point to their
# modules. Doxygen dates the pages from SOURCE_DATE_EPOCH when it is set,
# in UTC here whatever the local time zone.
#
#   cmake -DDIR=<docs folder> -P make-docs.cmake

find_program(DOXYGEN doxygen)
if(NOT DOXYGEN)
  message(FATAL_ERROR "doxygen was not found, so the manuals and the API "
                      "reference cannot be made: install the Debian package "
                      "doxygen (apt-get install doxygen)")
endif()

file(REMOVE_RECURSE ${DIR}/man ${DIR}/html)
# A warning fails the docs whatever the Doxyfile says of warnings: Doxygen
# writes them, and nothing else with QUIET, to standard error.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${DOXYGEN} ${DIR}/Doxyfile
                ERROR_VARIABLE warnings COMMAND_ERROR_IS_FATAL ANY)
if(NOT warnings STREQUAL "")
  message(FATAL_ERROR "doxygen warned:\n${warnings}")
endif()
file(MAKE_DIRECTORY ${DIR}/man/man1)
file(COPY_FILE ${DIR}/listas.1 ${DIR}/man/man1/listas.1)

file(GLOB pages ${DIR}/man/man*/*.[1-9])
foreach(page IN LISTS pages)
  file(READ ${page} text)
  if(text MATCHES "^\\.so man([1-9])/(.+)\\.h\\.3\n?$")
    file(WRITE ${page} ".so man${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.3\n")
  elseif(page MATCHES "\\.h\\.3$")
    file(REMOVE ${page})
  endif()
endforeach()
file(TOUCH ${DIR}/stamp)
