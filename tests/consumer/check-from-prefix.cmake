# What a program built by hand was made of: the listas headers that the
# compiler read (-H), the listas libraries that the linker took
# (-Wl,--trace) and the shared library that the loader finds (ldd's list;
# none on Windows), as written to TRACE, all from the prefix under test, ROOT, never from the
# system's own listas; and at least one header and one library among them,
# so that the check cannot pass on a trace that names none.
#
#   cmake -DTRACE=<file> -DROOT=<prefix> -P check-from-prefix.cmake

cmake_policy(VERSION 3.25)
file(REAL_PATH ${ROOT} root)
file(STRINGS ${TRACE} lines)
set(headers 0)
set(libraries 0)
set(elsewhere "")
foreach(line IN LISTS lines)
  if(line MATCHES "listas/(elemento|lista|listaenc)\\.h")
    math(EXPR headers "${headers} + 1")
  elseif(line MATCHES "liblistas\\.(a|so|dll)")
    math(EXPR libraries "${libraries} + 1")
  else()
    continue()
  endif()
  # The path the line names, made real: -H and ld name it as given.
  if(line MATCHES "(/[^ ()]*(listas/[a-z]+\\.h|liblistas\\.[a-z0-9.]+))")
    file(REAL_PATH "${CMAKE_MATCH_1}" path)
    string(FIND "${path}" "${root}/" at)
    if(NOT at EQUAL 0)
      string(APPEND elsewhere "  ${line}\n")
    endif()
  else()
    string(APPEND elsewhere "  ${line} (no path)\n")
  endif()
endforeach()
if(headers EQUAL 0 OR libraries EQUAL 0 OR elsewhere)
  message(FATAL_ERROR "${TRACE}: ${headers} listas headers and ${libraries} "
          "listas libraries, and these not from ${root}:\n" "${elsewhere}")
endif()
