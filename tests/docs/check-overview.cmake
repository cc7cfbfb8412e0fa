# The overview's main page, in docs/listas.dox, names every function and
# macro that a header declares, in its table of modules: a function as
# name(), a macro as #NAME, as Doxygen links them. Run by every suite, so
# that a function added without its line fails before the package preset
# builds the docs.
#
#   cmake -DSOURCE_DIR=<source> -P check-overview.cmake

cmake_policy(VERSION 3.25)
file(STRINGS ${SOURCE_DIR}/docs/listas.dox table REGEX "^/// \\| @ref ")
if(NOT table)
  message(FATAL_ERROR "docs/listas.dox has no table of modules "
          "(lines '/// | @ref <module> ...')")
endif()
string(JOIN "\n" table ${table})
set(missing "")
foreach(module IN ITEMS elemento lista listaenc versao)
  # versao.h is written from versao.h.in, whose comments are its own.
  set(source ${SOURCE_DIR}/src/${module}.h)
  if(NOT EXISTS ${source})
    set(source ${source}.in)
  endif()
  file(READ ${source} header)
  string(REGEX MATCHALL "\n[a-z_]+[ *]+([a-z_]+)\\(|\n#define ([A-Z_]+)[ (]"
               declarations "${header}")
  foreach(declaration IN LISTS declarations)
    if(declaration MATCHES "^\n#define ([A-Z_]+)")
      set(written "#${CMAKE_MATCH_1}")
    else()
      string(REGEX REPLACE "^\n[a-z_]+[ *]+([a-z_]+)\\($" "\\1()" written
                           "${declaration}")
    endif()
    string(FIND "${table}" " ${written}" at)
    if(at EQUAL -1)
      get_filename_component(file ${source} NAME)
      string(APPEND missing "  ${written}, declared in src/${file}\n")
    endif()
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "docs/listas.dox's table of modules does not name:\n"
          "${missing}")
endif()
