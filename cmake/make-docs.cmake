# Makes the HTML reference and the manuals in DIR (html/, man/man1/,
# man/man3/) from DIR/Doxyfile and DIR/listas.1: the docs target.
#
# The manuals are readied for installing as Debian wants them: each page
# compressed with gzip -9n, and each name that Doxygen gives a page of its
# own that only points to another (".so man3/lista.3", one a function or a
# type) made a symbolic link to that page. The pages of the header files
# repeat the lists of their modules' pages without the contracts, so they
# are dropped, and the names that pointed to them point to their modules.
#
#   cmake -DDIR=<docs folder> -P make-docs.cmake

find_program(DOXYGEN doxygen)
if(NOT DOXYGEN)
  message(FATAL_ERROR "doxygen was not found, so the manuals and the API "
                      "reference cannot be made: install the Debian package "
                      "doxygen (apt-get install doxygen)")
endif()

file(REMOVE_RECURSE ${DIR}/man ${DIR}/html)
execute_process(COMMAND ${DOXYGEN} ${DIR}/Doxyfile COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${DIR}/man/man1)
file(COPY_FILE ${DIR}/listas.1 ${DIR}/man/man1/listas.1)

file(GLOB pages ${DIR}/man/man*/*.[1-9])
set(links)
foreach(page IN LISTS pages)
  file(READ ${page} text)
  if(text MATCHES "^\\.so man[1-9]/([^\n]+)\n?$")
    # lista.h.3 stands for lista.3.
    string(REGEX REPLACE "\\.h\\.3$" ".3" target "${CMAKE_MATCH_1}")
    list(APPEND links "${page}=${target}")
  elseif(page MATCHES "\\.h\\.3$")
    file(REMOVE ${page})
  else()
    execute_process(COMMAND gzip -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
foreach(link IN LISTS links)
  string(REGEX REPLACE "=.*" "" page "${link}")
  string(REGEX REPLACE ".*=" "" target "${link}")
  file(REMOVE ${page})
  file(CREATE_LINK ${target}.gz ${page}.gz SYMBOLIC)
endforeach()
file(TOUCH ${DIR}/stamp)
