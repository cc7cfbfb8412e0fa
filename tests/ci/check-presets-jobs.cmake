# CTEST_PARALLEL_LEVEL and CMAKE_BUILD_PARALLEL_LEVEL size every test and
# build preset, as HACKING says, for a preset's own number would take
# their place: no build preset of CMakePresets.json, itself or by what it
# inherits, sets jobs, and no test preset sets execution.jobs but to 1
# (benchmarks, which run one at a time). The same check must refuse a
# decoy whose test preset inherits "jobs": 8 and whose build preset sets
# "jobs": 8.
#
#   cmake -DSOURCE_DIR=<source> -P check-presets-jobs.cmake

cmake_policy(VERSION 3.25)

# jobs_of(<variable> <json> <kind> <name> <member>...): the value of the
# member path of the preset <name> of <kind>, from itself or the first
# preset it inherits that sets it; empty where none does.
function(jobs_of variable json kind name)
  string(JSON count LENGTH "${json}" ${kind})
  math(EXPR last "${count} - 1")
  set(value "")
  foreach(i RANGE ${last})
    string(JSON preset GET "${json}" ${kind} ${i})
    string(JSON this GET "${preset}" name)
    if(NOT this STREQUAL name)
      continue()
    endif()
    string(JSON value ERROR_VARIABLE absent GET "${preset}" ${ARGN})
    if(absent)
      set(value "")
      string(JSON type ERROR_VARIABLE none TYPE "${preset}" inherits)
      set(parents "")
      if(type STREQUAL "STRING")
        string(JSON parents GET "${preset}" inherits)
      elseif(type STREQUAL "ARRAY")
        string(JSON n LENGTH "${preset}" inherits)
        math(EXPR n "${n} - 1")
        foreach(j RANGE ${n})
          string(JSON parent GET "${preset}" inherits ${j})
          list(APPEND parents ${parent})
        endforeach()
      endif()
      foreach(parent IN LISTS parents)
        if(value STREQUAL "")
          jobs_of(value "${json}" ${kind} ${parent} ${ARGN})
        endif()
      endforeach()
    endif()
    break()
  endforeach()
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# fixed(<variable> <json>): each preset whose own number of jobs would
# override the variables, one a line.
function(fixed variable json)
  set(found "")
  foreach(kind IN ITEMS buildPresets testPresets)
    string(JSON count ERROR_VARIABLE none LENGTH "${json}" ${kind})
    if(none OR count EQUAL 0)
      continue()
    endif()
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${json}" ${kind} ${i} name)
      if(kind STREQUAL "buildPresets")
        jobs_of(jobs "${json}" ${kind} ${name} jobs)
        if(NOT jobs STREQUAL "")
          string(APPEND found "  build preset ${name}: jobs ${jobs}, where "
                 "CMAKE_BUILD_PARALLEL_LEVEL should say\n")
        endif()
      else()
        jobs_of(jobs "${json}" ${kind} ${name} execution jobs)
        if(NOT jobs STREQUAL "" AND NOT jobs STREQUAL "1")
          string(APPEND found "  test preset ${name}: execution.jobs "
                 "${jobs}, where CTEST_PARALLEL_LEVEL should say\n")
        endif()
      endif()
    endforeach()
  endforeach()
  set(${variable} "${found}" PARENT_SCOPE)
endfunction()

file(READ ${SOURCE_DIR}/CMakePresets.json presets)
fixed(found "${presets}")
if(found)
  message(FATAL_ERROR "presets of CMakePresets.json fix their own number "
          "of jobs:\n${found}")
endif()

set(decoy
    [=[{"buildPresets": [{"name": "b", "jobs": 8}],
 "testPresets": [{"name": "base", "hidden": true, "execution": {"jobs": 8}},
                 {"name": "t", "inherits": ["other", "base"]},
                 {"name": "other", "hidden": true},
                 {"name": "alone", "execution": {"jobs": 1}}]}]=])
fixed(found "${decoy}")
foreach(wanted IN ITEMS "build preset b: jobs 8"
                        "test preset t: execution.jobs 8")
  string(FIND "${found}" "${wanted}" at)
  if(at EQUAL -1 OR found MATCHES "alone")
    message(FATAL_ERROR "the check of the presets' jobs passed a decoy's "
            "${wanted}, or refused its jobs 1; it found:\n${found}")
  endif()
endforeach()
