# The library as a user builds it for an install: the shared library calls
# none of its own functions through the PLT, nor through the GOT; neither
# library's calls between its functions go through a relocation the linker
# could point elsewhere; and the lists do not call elem_get_id. Read from
# relocations and symbolic operands, which objdump names alike for every
# architecture (call, bl, brasl; R_X86_64_PLT32, R_AARCH64_CALL26, ...).
# Run in the build folder.
#
#   cmake -DOBJDUMP=<objdump> -DVERSION=<version> -P check-inlined.cmake

cmake_policy(VERSION 3.25)
set(public "(elem|lst|lstenc|listas)_[a-z_]+")
set(found "")

# The shared library's dynamic relocations that name one of its functions:
# its jump slots (the PLT) and GOT entries. A Windows DLL has neither: its
# calls of its own functions are direct.
if(EXISTS liblistas.dll)
  set(shared liblistas.dll)
else()
  set(shared liblistas.so.${VERSION})
  execute_process(COMMAND ${OBJDUMP} -R ${shared}
                  OUTPUT_VARIABLE relocations COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]*R_[A-Z0-9_]+[ \t]+${public}[^\n]*" dynamic
               "${relocations}")
  list(APPEND found ${dynamic})
endif()

# Each function's code, with its relocations (none in the shared library):
# a relocation that names a public function, which a call to a local alias
# would not; and a call or jump to elem_get_id (or its PLT stub) outside
# its own code. objdump labels an address with the nearest symbol, so an
# address computed for a page (adrp on arm64) may read <elem_get_id> too:
# only the branches count (call, jmp, j..., b..., bl, brasl, jal, tail, ...).
set(branch "(call[lq]?|tail|jmp[lq]?|j[a-z]*|b[a-z]*(\\.[a-z]+)?|c\\.j[a-z]*)")
foreach(library IN ITEMS ${shared} liblistas.a)
  execute_process(COMMAND ${OBJDUMP} -dr ${library}
                  OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE ";" "," code "${code}")
  string(REPLACE "\n" ";" lines "${code}")
  set(function "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-f]+ <([^>]+)>:$")
      set(function ${CMAKE_MATCH_1})
    elseif(line MATCHES "R_MIPS_GPREL16[ \t]+([a-z_]+)$" AND CMAKE_MATCH_1
                                                             STREQUAL function)
      # MIPS's 64-bit code finds its global pointer from its own address,
      # which the relocation names: no call.
      continue()
    elseif(line MATCHES "R_[A-Z0-9_]+[ \t]+${public}([^.a-z_]|$)"
           OR (line MATCHES
               "^ *[0-9a-f]+:\t[^\t]*\t${branch}[ \t][^\n]*elem_get_id"
               AND NOT function MATCHES "^elem_get_id"))
      list(APPEND found "${library}, in ${function}: ${line}")
    endif()
  endforeach()
endforeach()

if(found)
  string(REPLACE ";" "\n" found "${found}")
  message(FATAL_ERROR "the library calls its own functions through a "
          "relocation, or calls elem_get_id:\n${found}")
endif()
