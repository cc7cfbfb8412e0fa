# The library as a user builds it for an install: inside the shared library
# no call of its own functions goes through the PLT, and in neither library
# do the lists call elem_get_id. Run in the build folder.
#
#   cmake -DOBJDUMP=<objdump> -DVERSION=<version> -P inlined.cmake

cmake_policy(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -d liblistas.so.${VERSION}
                OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]*(call|jmp)[^\n]*<(elem|lst|lstenc)_[a-z_]*@plt>"
             plt "${code}")
string(REGEX MATCHALL "[^\n]*call[^\n]*<elem_get_id[>+@][^\n]*" getter
             "${code}")
execute_process(COMMAND ${OBJDUMP} -dr liblistas.a OUTPUT_VARIABLE code
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]*R_X86_64_[A-Z0-9_]+[ \t]+elem_get_id[^\n]*"
             archive "${code}")
if(plt OR getter OR archive)
  string(REPLACE ";" "\n" found "${plt};${getter};${archive}")
  message(FATAL_ERROR "the library calls its own functions through the PLT "
                      "or calls elem_get_id:\n${found}")
endif()
