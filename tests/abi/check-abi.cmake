# The ABI of the shared library against every release of its SONAME:
# - every release in CHANGELOG.md has its baseline here, and every baseline
#   is of a release;
# - each baseline differs from the one before only by additions;
# - the library, built with debug information, breaks none of them;
# - and the check itself, on copies of the sources: a changed parameter
#   type fails it, a function added at a node of no release passes it.
# Added functions break no caller; the records, opaque in the headers, are
# private.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch folder> -DCXX=<compiler>
#         -DGENERATOR=<generator> -DVERSION=<version> -DABIDIFF=<abidiff>
#         -P check-abi.cmake

include(${CMAKE_CURRENT_LIST_DIR}/build-functions.cmake)
include(${SOURCE_DIR}/tests/support/edit-functions.cmake)

# Builds the library from source into dir and compares it with every
# baseline: the reports and abidiff's statuses in report and status (0 when
# all pass).
function(abi_check source dir)
  abi_build(${source} ${dir})
  set(all "")
  set(worst 0)
  foreach(release IN LISTS releases)
    execute_process(
      COMMAND ${ABIDIFF} --no-added-syms --drop-private-types --headers-dir2
              ${source}/src ${SOURCE_DIR}/tests/abi/${release}.abi
              ${dir}/liblistas.so.${VERSION} OUTPUT_VARIABLE out
      ERROR_VARIABLE out RESULT_VARIABLE s)
    if(NOT s EQUAL 0)
      set(worst ${s})
      string(APPEND all "against ${release} (abidiff status ${s}):\n${out}")
    endif()
  endforeach()
  set(report "${all}" PARENT_SCOPE)
  set(status "${worst}" PARENT_SCOPE)
endfunction()

# A fresh copy of the library's sources in dir.
function(copy_library_sources dir)
  file(REMOVE_RECURSE ${dir})
  file(COPY ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/src ${SOURCE_DIR}/cmake
       DESTINATION ${dir})
endfunction()

abi_releases()
foreach(release IN LISTS releases)
  if(NOT release IN_LIST baselines)
    message(FATAL_ERROR "release ${release} has no ABI baseline: make "
            "tests/abi/${release}.abi at that release with the "
            "abi-baseline target")
  endif()
endforeach()
foreach(baseline IN LISTS baselines)
  if(NOT baseline IN_LIST releases)
    message(FATAL_ERROR "tests/abi/${baseline}.abi is the baseline of no "
            "release in CHANGELOG.md")
  endif()
endforeach()

set(before "")
foreach(release IN LISTS releases)
  if(before)
    execute_process(
      COMMAND ${ABIDIFF} --no-added-syms --drop-private-types
              ${SOURCE_DIR}/tests/abi/${before}.abi
              ${SOURCE_DIR}/tests/abi/${release}.abi OUTPUT_VARIABLE out
      ERROR_VARIABLE out RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the baseline of ${release} breaks that of "
              "${before} (abidiff status ${status}):\n${out}")
    endif()
  endif()
  set(before ${release})
endforeach()

abi_check(${SOURCE_DIR} ${WORK}/build)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the ABI breaks a release's:\n${report}")
endif()

# elem_criar(long) links as elem_criar(int) did, and must fail the check.
set(mutant ${WORK}/mutant)
copy_library_sources(${mutant})
listas_edit(${mutant}/src/elemento.h "elem_criar(int id)" "elem_criar(long id)")
listas_edit(
  ${mutant}/src/elemento.cpp "elem_criar(int id) { return new elem{id}; }"
  "elem_criar(long id) { return new elem{static_cast<int>(id)}; }")
abi_check(${mutant} ${mutant}/build)
if(status EQUAL 0 OR NOT report MATCHES "elem_criar")
  message(FATAL_ERROR "elem_criar(long) passed the ABI check:\n${report}")
endif()

# A function added at a node that no release has, whatever nodes the map
# holds, must pass it.
copy_library_sources(${mutant})
listas_edit(
  ${mutant}/src/elemento.h "int elem_get_id(const elem_t *e);"
  "int elem_get_id(const elem_t *e);\nint elem_teste_abi(const elem_t *e);")
file(APPEND ${mutant}/src/elemento.cpp
     "int elem_teste_abi(const elem_t *e) { return e->id + 1; }\n")
file(APPEND ${mutant}/src/listas.map
     "LISTAS_ABI_SELF_CHECK { global: elem_teste_abi; };\n")
abi_check(${mutant} ${mutant}/build)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a function added at a node of no release failed the "
          "ABI check:\n${report}")
endif()
