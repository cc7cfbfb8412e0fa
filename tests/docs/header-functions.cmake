# The public headers as the build has them, in its include folder (versao.h
# written from versao.h.in with the version), for the docs' checks.
#
# listas_modules(<folder> <variable>): the modules, one a header of the
# folder, named as the header without .h.
# listas_declarations(<folder> <module> <text> <functions> <macros>): the
# header of the module, whole, in <text>, and the names of the functions
# and of the macros it declares. A function's declaration starts a line
# with its type, of any number of words (const char *), and its name is the
# last word before the parenthesis.
function(listas_modules folder variable)
  file(GLOB headers RELATIVE ${folder} ${folder}/*.h)
  if(NOT headers)
    message(FATAL_ERROR "no headers in ${folder}")
  endif()
  list(TRANSFORM headers REPLACE "\\.h$" "")
  list(SORT headers)
  set(${variable} ${headers} PARENT_SCOPE)
endfunction()

function(listas_declarations folder module text functions macros)
  file(READ ${folder}/${module}.h header)
  string(REGEX MATCHALL "\n[a-z_][a-z_ *]*[ *][a-z_]+\\(" found_functions
               "${header}")
  list(TRANSFORM found_functions REPLACE "^.*[ *]([a-z_]+)\\($" "\\1")
  string(REGEX MATCHALL "\n#define [A-Z_]+[ (]" found_macros "${header}")
  list(TRANSFORM found_macros REPLACE "^\n#define ([A-Z_]+).$" "\\1")
  set(${text} "${header}" PARENT_SCOPE)
  set(${functions} "${found_functions}" PARENT_SCOPE)
  set(${macros} "${found_macros}" PARENT_SCOPE)
endfunction()
