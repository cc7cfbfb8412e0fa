# The runs of an example with the heap failing, for the out-of-memory
# checks: each_failing_malloc(<most calls> <judge>) runs PROGRAM (under
# EMULATOR) with FAILMALLOC preloaded, each call of malloc in the process
# failing in turn (FAIL_MALLOC_AT=n), then every call failing from each
# point on (FAIL_MALLOC_FROM=n). A run that made fewer than n calls must
# succeed with EXPECTED's bytes, and ends that mode; a run whose failure
# the C library absorbed (the expected output, status 0, nothing on
# standard error) is passed over; each other run goes to the macro <judge>,
# which sees mode, n, status, out, out_hex, err and head (as many of the
# expected bytes as were written), and fails what it does not accept. A
# macro, so that the judge counts in the script's own variables.
macro(each_failing_malloc most judge)
  file(READ ${EXPECTED} expected_hex HEX)
  get_filename_component(failed ${PROGRAM} NAME)
  set(failed ${WORK}/${failed}.malloc-failed)
  foreach(mode IN ITEMS AT FROM)
    set(n 0)
    while(TRUE)
      math(EXPR n "${n} + 1")
      if(n GREATER ${most})
        message(FATAL_ERROR "${PROGRAM} made more than ${most} calls of "
                "malloc")
      endif()
      file(REMOVE ${failed})
      # Set here, not through cmake -E env, which would report an abort as
      # a status of its own.
      preload(${FAILMALLOC})
      set(ENV{FAIL_MALLOC_${mode}} ${n})
      set(ENV{FAIL_MALLOC_REPORT} ${failed})
      capture(COMMAND ${EMULATOR} ${PROGRAM})
      preload("")
      unset(ENV{FAIL_MALLOC_${mode}})
      if(NOT EXISTS ${failed})
        # The program made fewer than n calls, so none failed.
        if(NOT status STREQUAL "0" OR NOT out_hex STREQUAL expected_hex)
          message(FATAL_ERROR
                  "no call failing: status ${status}, output:\n${out}")
        endif()
        break()
      endif()
      if(status EQUAL 0 AND out_hex STREQUAL expected_hex AND err STREQUAL "")
        continue() # a failure the C library absorbs, as a stdio buffer
      endif()
      string(LENGTH "${out_hex}" length)
      string(SUBSTRING "${expected_hex}" 0 ${length} head)
      cmake_language(CALL ${judge})
    endwhile()
  endforeach()
endmacro()
