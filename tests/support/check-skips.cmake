# The tests this build skips, each against tests/support/skipped.txt: a
# test skipped where the table has no line for it, for this kind of build
# or for any, fails this, naming it and its reason.
#
#   cmake -DKIND=<native|qemu|wine> -DPROCESSOR=<CMAKE_SYSTEM_PROCESSOR>
#         -DSKIPPED=<file of test|reason lines>
#         -DTABLE=<tests/support/skipped.txt> -P check-skips.cmake

cmake_policy(VERSION 3.25)
file(STRINGS ${TABLE} lines REGEX "^[a-z]")
set(allowed "")
foreach(line IN LISTS lines)
  if(line MATCHES "^(${KIND}|${KIND}:${PROCESSOR}|any)[ ]+([^ ]+)")
    list(APPEND allowed ${CMAKE_MATCH_2})
  endif()
endforeach()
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
