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

# visible_bytes(<variable> <bytes in hex, a space after each>): the bytes
# as C writes them in a string: a control character, a backslash, a quote
# and a byte past ASCII escaped (\n, \r, \t, \0, \xNN), so that none
# is lost or taken for another on a terminal.
function(visible_bytes variable hex)
  string(STRIP "${hex}" hex)
  set(text "")
  if(NOT hex STREQUAL "")
    string(REPLACE " " ";" bytes "${hex}")
    foreach(byte IN LISTS bytes)
      math(EXPR code "0x${byte}")
      if(byte STREQUAL "0a")
        string(APPEND text "\\n")
      elseif(byte STREQUAL "0d")
        string(APPEND text "\\r")
      elseif(byte STREQUAL "09")
        string(APPEND text "\\t")
      elseif(byte STREQUAL "00")
        string(APPEND text "\\0")
      elseif(byte STREQUAL "5c" OR byte STREQUAL "22")
        string(ASCII ${code} c)
        string(APPEND text "\\${c}")
      elseif(code GREATER_EQUAL 32 AND code LESS 127)
        string(ASCII ${code} c)
        string(APPEND text "${c}")
      else()
        string(APPEND text "\\x${byte}")
      endif()
    endforeach()
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# first_difference(<variable> <expected file> <written bytes in hex>): sets
# the variable to where the written bytes first differ from the file, for a
# failure to show first, in a screenful: the number of the first line that
# differs (lines end at each LF; a CR or a NUL byte is part of its line),
# that line of each side with every byte visible (visible_bytes) and a
# caret under the first byte that differs, its bytes in hex, then a
# unified diff of the two texts with two lines of context (diff -a -U2),
# where diff is found.
function(first_difference variable expected written_hex)
  file(READ ${expected} expected_hex HEX)
  foreach(which IN ITEMS expected_hex written_hex)
    string(REGEX REPLACE "(..)" "\\1 " spaced "${${which}}")
    # Each line keeps its LF; the last item is what follows the last LF,
    # empty where the text ends with one.
    string(REPLACE "0a " "0a ;" ${which}_lines "${spaced}")
  endforeach()
  set(line 0)
  foreach(expected_line written_line IN ZIP_LISTS expected_hex_lines
                        written_hex_lines)
    math(EXPR line "${line} + 1")
    if(NOT "${expected_line}" STREQUAL "${written_line}")
      # Kept, for the loop's variables are not.
      set(expected_differs "${expected_line}")
      set(written_differs "${written_line}")
      break()
    endif()
  endforeach()
  # The bytes the two lines share, and where they part.
  string(REPLACE " " ";" expected_bytes "${expected_differs}")
  string(REPLACE " " ";" written_bytes "${written_differs}")
  set(shared "")
  foreach(e w IN ZIP_LISTS expected_bytes written_bytes)
    if(NOT "${e}" STREQUAL "${w}" OR "${e}" STREQUAL "")
      break()
    endif()
    string(APPEND shared "${e} ")
  endforeach()
  set(shared_hex "${shared}")
  visible_bytes(shared "${shared}")
  string(LENGTH "${shared}" shown)
  string(REPEAT " " ${shown} pad)
  string(REGEX MATCHALL "[^ ]+ " column "${shared_hex}")
  list(LENGTH column column)
  math(EXPR column "${column} + 1")
  set(text "the first difference is on line ${line}:\n")
  foreach(side IN ITEMS expected written)
    set(bytes "${${side}_differs}")
    string(STRIP "${bytes}" bytes)
    # Both texts start in column 14, after the quote.
    string(SUBSTRING "${side}:    " 0 11 label)
    if(bytes STREQUAL "")
      string(APPEND text "  ${label} (the text ends before it)\n")
    else()
      visible_bytes(shown "${bytes}")
      string(APPEND text "  ${label} \"${shown}\"\n")
    endif()
  endforeach()
  string(APPEND text "              ${pad}^ byte ${column} of the line\n")
  foreach(side IN ITEMS expected written)
    string(STRIP "${${side}_differs}" bytes)
    string(SUBSTRING "${side}:    " 0 11 label)
    string(APPEND text "  ${label} ${bytes} (in hex)\n")
  endforeach()
  find_program(LISTAS_DIFF diff)
  if(LISTAS_DIFF)
    string(RANDOM LENGTH 12 tag)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/written-${tag}.txt)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${written_hex}")
    execute_process(COMMAND printf "${escaped}" OUTPUT_FILE ${file})
    execute_process(
      COMMAND ${LISTAS_DIFF} -a -U2 --label "${expected} (expected)" --label
              written ${expected} ${file} OUTPUT_VARIABLE diff)
    file(REMOVE ${file})
    # Its first lines: where every line differs (CR LF line ends), the rest
    # shows nothing new.
    # (By string, not by list: a line may hold a semicolon.)
    foreach(n RANGE 1 16)
      string(FIND "${diff}" "\n" at)
      if(at EQUAL -1)
        break()
      endif()
      math(EXPR at "${at} + 1")
      string(SUBSTRING "${diff}" 0 ${at} head)
      string(SUBSTRING "${diff}" ${at} -1 diff)
      string(APPEND text "${head}")
    endforeach()
    string(REGEX MATCHALL "\n" more "${diff}")
    list(LENGTH more more)
    if(more GREATER 0)
      string(APPEND text "(and ${more} more lines of diff)\n")
    endif()
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# fail_showing(<variable>): fails with the report the variable holds, as it
# stands. A CMake error would wrap its lines and collapse their runs of
# spaces, which may be the very difference: the report goes out first, as
# written, and the error then names only the script.
function(fail_showing variable)
  message(NOTICE "${${variable}}")
  message(FATAL_ERROR "the check failed, as shown above")
endfunction()

# expect_output(<what> <expected file> <command> [<argument>...]): runs the
# command, which must end with status 0 having written exactly the bytes of
# the file on its standard output; its standard error is let through. When
# it does not, the failure names the command, where the output first
# differs, the folder the command ran in, its status and its standard
# error.
function(expect_output what expected)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "")
  capture(COMMAND ${arg_UNPARSED_ARGUMENTS})
  file(READ ${expected} expected_hex HEX)
  if(NOT status STREQUAL "0" OR NOT out_hex STREQUAL expected_hex)
    if(err STREQUAL "")
      set(err "(nothing)\n")
    endif()
    set(difference "its standard output is ${expected}'s, byte for byte\n")
    if(NOT out_hex STREQUAL expected_hex)
      first_difference(difference ${expected} "${out_hex}")
    endif()
    set(ended "status ${status}")
    if(NOT status STREQUAL "0")
      string(APPEND ended ", where 0 is expected")
    endif()
    string(CONCAT report "${what}\n" "${difference}"
                  "(run in ${CMAKE_CURRENT_BINARY_DIR}) ended with ${ended}; "
                  "on its standard error it wrote:\n${err}")
    fail_showing(report)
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

# listed_tests(<variable> <folder> <ctest> <ctest arguments>...): the names
# of the tests that ctest -N lists with those arguments, run in <folder>
# (where --preset finds CMakePresets.json); fails, with ctest's output,
# where ctest does.
function(listed_tests variable folder ctest)
  execute_process(
    COMMAND ${ctest} -N ${ARGN} WORKING_DIRECTORY ${folder}
    OUTPUT_VARIABLE listed ERROR_VARIABLE listed RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest -N ${ARGN} ended with ${status}:\n${listed}")
  endif()
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" names "${listed}")
  list(TRANSFORM names REPLACE "^Test +#[0-9]+: " "")
  set(${variable} "${names}" PARENT_SCOPE)
endfunction()
