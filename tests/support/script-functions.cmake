# Helpers of the test scripts.

# run(command args...): runs the command and fails, naming it and its
# status, when it does not succeed.
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGV}")
    message(FATAL_ERROR "failed (${status}): ${command}")
  endif()
endfunction()

# capture([INPUT <file>] [OUTPUT <file>] COMMAND <command>...): runs the
# command, its standard input read from INPUT (/dev/null unless given),
# and sets in the caller status, err (standard error, without qemu-user's
# report of a signal) and, unless OUTPUT took it, out and out_hex: standard
# output as text and its bytes in hex. The output goes through a file, for
# execute_process's OUTPUT_VARIABLE drops each CR before a LF and every NUL
# byte: here they count.
function(capture)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "INPUT;OUTPUT" "COMMAND")
  if(NOT arg_INPUT)
    set(arg_INPUT /dev/null)
  endif()
  string(RANDOM LENGTH 12 tag)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/capture-${tag}.out)
  if(arg_OUTPUT)
    set(output ${arg_OUTPUT})
  endif()
  execute_process(COMMAND ${arg_COMMAND} INPUT_FILE ${arg_INPUT}
                  OUTPUT_FILE ${output} ERROR_VARIABLE e RESULT_VARIABLE s)
  set(o "")
  set(h "")
  if(NOT arg_OUTPUT)
    file(READ ${output} o)
    file(READ ${output} h HEX)
    file(REMOVE ${output})
  endif()
  drop_emulator_report(e)
  set(out "${o}" PARENT_SCOPE)
  set(out_hex "${h}" PARENT_SCOPE)
  set(err "${e}" PARENT_SCOPE)
  set(status "${s}" PARENT_SCOPE)
endfunction()

# first_difference(<variable> <expected file> <written bytes in hex>): sets
# the variable to where the written bytes first differ from the file, for a
# failure to show first: the number of the first line that differs (lines
# end at each LF; a CR or a NUL byte is part of its line), then a unified
# diff of the two texts (diff -a -u), where diff is found.
function(first_difference variable expected written_hex)
  file(READ ${expected} expected_hex HEX)
  set(lines "")
  foreach(which IN ITEMS expected_hex written_hex)
    string(REGEX REPLACE "(..)" "\\1 " spaced "${${which}}")
    string(REPLACE "0a " "0a;" ${which}_lines "${spaced}")
  endforeach()
  list(LENGTH expected_hex_lines expected_count)
  list(LENGTH written_hex_lines written_count)
  set(line 0)
  foreach(expected_line written_line IN ZIP_LISTS expected_hex_lines
                        written_hex_lines)
    math(EXPR line "${line} + 1")
    if(NOT "${expected_line}" STREQUAL "${written_line}")
      break()
    endif()
  endforeach()
  set(text "the first difference is on line ${line}\n")
  find_program(LISTAS_DIFF diff)
  if(LISTAS_DIFF)
    string(RANDOM LENGTH 12 tag)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/written-${tag}.txt)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${written_hex}")
    execute_process(COMMAND printf "${escaped}" OUTPUT_FILE ${file})
    execute_process(
      COMMAND ${LISTAS_DIFF} -a -u --label "${expected} (expected)" --label
              written ${expected} ${file} OUTPUT_VARIABLE diff)
    file(REMOVE ${file})
    string(APPEND text "${diff}")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# expect_output(<what> <expected file> <command> [<argument>...]): runs the
# command, which must end with status 0 having written exactly the bytes of
# the file on its standard output; its standard error is let through. When
# it does not, the failure names the command, the folder it ran in, its
# status, what it wrote on each output and, in bytes, how that differs.
function(expect_output what expected)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "")
  capture(COMMAND ${arg_UNPARSED_ARGUMENTS})
  file(READ ${expected} expected_hex HEX)
  if(NOT status STREQUAL "0" OR NOT out_hex STREQUAL expected_hex)
    file(READ ${expected} text)
    if(err STREQUAL "")
      set(err "(nothing)\n")
    endif()
    set(difference "")
    if(NOT out_hex STREQUAL expected_hex)
      first_difference(difference ${expected} "${out_hex}")
    endif()
    message(FATAL_ERROR
            "${what}\n${difference}(run in ${CMAKE_CURRENT_BINARY_DIR}) "
            "ended with ${status}; on its standard error it wrote:\n${err}"
            "and on its standard output:\n${out}"
            "where ${expected} expects status 0 and:\n${text}"
            "in bytes, written:\n${out_hex}\nexpected:\n" "${expected_hex}")
  endif()
  if(NOT err STREQUAL "")
    message(NOTICE "${err}")
  endif()
endfunction()

# drop_emulator_report(<variable>): the text of the variable without the
# line qemu-user writes to standard error when the program it runs ends by
# a signal, core or not, which the kernel would not write.
function(drop_emulator_report variable)
  string(REGEX REPLACE "qemu: uncaught target signal [^\n]*\n" "" text
                       "${${variable}}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# preload(<library>): the programs run next load the library before any
# other (LD_PRELOAD), or none again when it is empty. Under qemu-user
# (EMULATOR set) the program that it runs does, through QEMU_SET_ENV, and
# not the host's programs that start it.
function(preload library)
  if(EMULATOR)
    set(variable QEMU_SET_ENV)
    set(value LD_PRELOAD=${library})
  else()
    set(variable LD_PRELOAD)
    set(value ${library})
  endif()
  if(library)
    set(ENV{${variable}} ${value})
  else()
    unset(ENV{${variable}})
  endif()
endfunction()

# command_after_dashdash(<variable>): the script's arguments after "--"
# (cmake -P script -- program args...), as a command list whose arguments
# keep their own semicolons.
function(command_after_dashdash variable)
  set(command "")
  set(taking OFF)
  math(EXPR last "${CMAKE_ARGC} - 1")
  foreach(i RANGE ${last})
    if(taking)
      string(REPLACE ";" "\\;" argument "${CMAKE_ARGV${i}}")
      list(APPEND command "${argument}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
      set(taking ON)
    endif()
  endforeach()
  if(command STREQUAL "")
    message(FATAL_ERROR "no program after --")
  endif()
  set(${variable} "${command}" PARENT_SCOPE)
endfunction()
