# Writes this release's ABI baseline, tests/abi/<version>.abi, which must not
# exist yet: a release's baseline is never rewritten. The abi-baseline
# target runs it.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch folder> -DCXX=<compiler>
#         -DGENERATOR=<generator> -DVERSION=<version> -DABIDW=<abidw>
#         -P make-baseline.cmake

include(${CMAKE_CURRENT_LIST_DIR}/build-functions.cmake)
include(${SOURCE_DIR}/cmake/missing-tool.cmake)
if(NOT ABIDW)
  listas_tool_missing(abidw abigail-tools)
endif()
set(baseline ${SOURCE_DIR}/tests/abi/${VERSION}.abi)
if(EXISTS ${baseline})
  message(FATAL_ERROR "${baseline} exists: a release's baseline is never "
          "rewritten")
endif()
abi_build(${SOURCE_DIR} ${WORK})
run(${ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs --short-locs
    --headers-dir ${SOURCE_DIR}/src --drop-private-types
    --exported-interfaces-only --out-file ${baseline}
    ${WORK}/liblistas.so.${VERSION})
message(STATUS "wrote ${baseline}")
