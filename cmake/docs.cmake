# The manuals and the API reference. Doxygen makes the HTML reference from
# the public headers' comments (docs/listas.dox adds the main page and the
# overview), and the XML from which docs/man3.py makes the section-3
# manuals; listas(1), the demo's manual, is docs/listas.1.in. The target docs builds them in docs/ of the
# build tree; with LISTAS_DOCS on, the build makes them and the install
# takes the manuals. Doxygen's warnings are errors.
#
# Doxygen is looked for when the target runs, not when the tree is
# configured: installed later, it is found without configuring again, and
# missing, the target fails naming it.

set(listas_docs_dir ${PROJECT_BINARY_DIR}/docs)
string(TIMESTAMP LISTAS_DATE "%Y-%m-%d" UTC)
# listas(1) shows the demo's transcript as its test expects it, each line
# escaped for roff: a backslash as \e, and a line that roff would take for
# a request (a leading . or ') guarded by \&.
file(READ ${PROJECT_SOURCE_DIR}/tests/demo/transcript.txt LISTAS_TRANSCRIPT)
string(REGEX REPLACE "\n$" "" LISTAS_TRANSCRIPT "${LISTAS_TRANSCRIPT}")
string(REPLACE "\\" "\\e" LISTAS_TRANSCRIPT "${LISTAS_TRANSCRIPT}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" LISTAS_TRANSCRIPT
                     "${LISTAS_TRANSCRIPT}")
set_property(
  DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                            ${PROJECT_SOURCE_DIR}/tests/demo/transcript.txt)
configure_file(${PROJECT_SOURCE_DIR}/docs/listas.1.in
               ${listas_docs_dir}/listas.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in
               ${listas_docs_dir}/Doxyfile @ONLY)

set(listas_docs_all "")
if(LISTAS_DOCS)
  set(listas_docs_all ALL)
endif()
add_custom_command(
  OUTPUT ${listas_docs_dir}/stamp
  COMMAND ${CMAKE_COMMAND} -DDIR=${listas_docs_dir}
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
          -DDATE=${LISTAS_DATE} -P ${PROJECT_SOURCE_DIR}/cmake/make-docs.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/listas.dox
          ${listas_headers}
          ${listas_docs_dir}/Doxyfile
          ${listas_docs_dir}/listas.1
          ${PROJECT_SOURCE_DIR}/cmake/make-docs.cmake
          ${PROJECT_SOURCE_DIR}/docs/man3.py
          ${PROJECT_SOURCE_DIR}/examples/c/main.c
          ${PROJECT_SOURCE_DIR}/examples/consumer/expected.txt
          ${PROJECT_SOURCE_DIR}/examples/c/read_back.c
          ${PROJECT_SOURCE_DIR}/examples/c/read_back.txt
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Making the manuals and the API reference")
add_custom_target(docs ${listas_docs_all} DEPENDS ${listas_docs_dir}/stamp)
