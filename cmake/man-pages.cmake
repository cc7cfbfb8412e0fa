# Readies the manuals that the docs target made, in DIR (man1/, man3/), for
# installing: each page compressed with gzip -9n, and each of Doxygen's
# pages that only points to another (".so man3/lista.3", one a function)
# replaced by a symbolic link to that page, as Debian wants them.
#
#   cmake -DDIR=<man folder> -P man-pages.cmake

file(GLOB pages ${DIR}/man*/*.[1-9])
set(links)
foreach(page IN LISTS pages)
  file(READ ${page} text)
  if(text MATCHES "^\\.so man[1-9]/([^\n]+)\n?$")
    list(APPEND links "${page}=${CMAKE_MATCH_1}")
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
