# Every installed header, included alone, gives the version macros: a C
# program that includes it and nothing else compiles with
# LISTAS_VERSAO_MINIMA in an #if and LISTAS_VERSAO and its numbers in code.
# The headers are those of the install's include/listas, whatever they are.
#
#   cmake -DCC=<C compiler> -DINCLUDEDIR=<installed include folder>
#         -DWORK=<scratch folder> -P check-headers-version.cmake

cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB headers RELATIVE ${INCLUDEDIR}/listas ${INCLUDEDIR}/listas/*.h)
if(NOT headers)
  message(FATAL_ERROR "${INCLUDEDIR}/listas holds no header")
endif()
set(wrong "")
foreach(header IN LISTS headers)
  string(MAKE_C_IDENTIFIER "${header}" id)
  set(source ${WORK}/${id}.c)
  file(WRITE ${source}
       "#include <listas/${header}>\n"
       "#if !LISTAS_VERSAO_MINIMA(LISTAS_VERSAO_MAIOR, LISTAS_VERSAO_MENOR, "
       "LISTAS_VERSAO_REVISAO)\n#error \"LISTAS_VERSAO_MINIMA\"\n#endif\n"
       "const char *versao = LISTAS_VERSAO;\n"
       "int numeros[] = {LISTAS_VERSAO_MAIOR, LISTAS_VERSAO_MENOR, "
       "LISTAS_VERSAO_REVISAO};\n")
  execute_process(
    COMMAND ${CC} -std=c99 -Wall -Wextra -Wpedantic -Werror -fsyntax-only
            -I${INCLUDEDIR} ${source} RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    string(APPEND wrong "  <listas/${header}> alone:\n${errors}")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "A header included alone does not give the version "
          "macros:\n${wrong}")
endif()
