# The tests this build skips, each against tests/support/skipped.txt: a
# test skipped where the table has no line for it, for this kind of build
# or for any, fails this, naming it and its reason. A build may be of two
# kinds (KIND=no-emulator,wine: Windows without an emulator). A line of the
# table whose kind is none of them fails too, for it would grant nothing.
#
#   cmake -DKIND=<native|qemu|wine|node|no-emulator>[,<kind>...]
#         -DPROCESSOR=<CMAKE_SYSTEM_PROCESSOR>
#         -DSKIPPED=<file of test|reason lines>
#         -DTABLE=<tests/support/skipped.txt> -P check-skips.cmake

cmake_policy(VERSION 3.25)
file(STRINGS ${TABLE} lines REGEX "^[a-z]")
string(REPLACE "," "|" kinds "${KIND}")
set(allowed "")
set(unknown "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES
     "^(native|qemu|wine|node|no-emulator|any)(:[A-Za-z0-9_]+)?[ ]+[^ ]+")
    string(APPEND unknown "  ${line}\n")
  elseif(line MATCHES "^((${kinds})|(${kinds}):${PROCESSOR}|any)[ ]+([^ ]+)")
    list(APPEND allowed ${CMAKE_MATCH_4})
  endif()
endforeach()
if(unknown)
  message(FATAL_ERROR "${TABLE} has lines of no kind of build (native, "
          "qemu, wine, node, no-emulator, any, each maybe :<processor>):\n"
          "${unknown}")
endif()
set(undocumented "")
file(STRINGS ${SKIPPED} skipped REGEX "[|]")
foreach(entry IN LISTS skipped)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 test)
  list(GET entry 1 reason)
  if(NOT test IN_LIST allowed)
    string(APPEND undocumented "  ${test}: ${reason}\n")
  endif()
endforeach()
if(undocumented)
  message(FATAL_ERROR "this ${KIND} build for ${PROCESSOR} skips tests that "
          "tests/support/skipped.txt gives no reason to skip on one:\n"
          "${undocumented}")
endif()
