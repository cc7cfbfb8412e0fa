# Makes the HTML reference and the manuals in DIR (html/, man/man1/,
# man/man3/) from DIR/Doxyfile and DIR/listas.1: the docs target. Doxygen
# makes the HTML, and an XML of the headers' comments from which
# docs/man3.py makes the section-3 manuals: a page for each function and
# macro, one for each module, and listas(3). Any warning of Doxygen's fails
# it. Doxygen dates the HTML from SOURCE_DATE_EPOCH when it is set, in UTC
# here whatever the local time zone; the manuals carry DATE.
#
#   cmake -DDIR=<docs folder> -DSOURCE_DIR=<source> -DVERSION=<version>
#         -DDATE=<YYYY-MM-DD> -P make-docs.cmake

include(${CMAKE_CURRENT_LIST_DIR}/missing-tool.cmake)
listas_need(DOXYGEN doxygen doxygen)
listas_need(PYTHON3 python3 python3)

file(REMOVE_RECURSE ${DIR}/man ${DIR}/html ${DIR}/xml)
# A warning fails the docs whatever the Doxyfile says of warnings: Doxygen
# writes them, and nothing else with QUIET, to standard error.
# Its status is read after its warnings are shown: with WARN_AS_ERROR it
# fails on the first of them.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${DOXYGEN} ${DIR}/Doxyfile
  ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT warnings STREQUAL "")
  message(FATAL_ERROR "doxygen warned:\n${warnings}")
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "doxygen failed (${status}) without a warning")
endif()
execute_process(
  COMMAND ${PYTHON3} ${SOURCE_DIR}/docs/man3.py ${DIR}/xml ${DIR}/man/man3
          ${VERSION} ${DATE} ${SOURCE_DIR}/examples/c/main.c
          ${SOURCE_DIR}/examples/consumer/expected.txt
          ${SOURCE_DIR}/examples/c/read_back.c
          ${SOURCE_DIR}/examples/c/read_back.txt COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${DIR}/man/man1)
file(COPY_FILE ${DIR}/listas.1 ${DIR}/man/man1/listas.1)
file(TOUCH ${DIR}/stamp)
