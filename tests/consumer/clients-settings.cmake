# The clients in other languages, included by tests/consumer/CMakeLists.txt
# after compiler-settings.cmake and consumer-functions.cmake: their tools,
# what each prints, and consumer_client, which registers one client against
# one install.

# Each client is <folder>|<script>|<test name>|<tools it needs>, its script
# in clients/<folder>/.
set(clients
    "meson_pkg_config|build-and-run.sh|meson.pkg_config|LISTAS_MESON"
    "meson_cmake|build-and-run.sh|meson.cmake|LISTAS_MESON"
    "go|build-and-run.sh|go|LISTAS_GO"
    "rust|build-and-run.sh|rust|LISTAS_CARGO,LISTAS_RUSTC,LISTAS_BINDGEN"
    "cffi|abi-build-and-run.sh|cffi.abi|LISTAS_CFFI"
    "cffi|api-build-and-run.sh|cffi.api|LISTAS_CFFI,LISTAS_PYTHON_H,LISTAS_SETUPTOOLS"
)
set(clients_dir ${CMAKE_CURRENT_LIST_DIR}/clients)

tool(LISTAS_MESON meson meson)
tool(LISTAS_GO go golang-go)
tool(LISTAS_CARGO cargo cargo)
tool(LISTAS_RUSTC rustc rustc)
tool(LISTAS_BINDGEN bindgen bindgen)
# cffi, and what its API mode compiles with: Python's headers, setuptools.
set(about_LISTAS_CFFI "cffi (python3 -c 'import cffi')" python3-cffi)
set(about_LISTAS_PYTHON_H Python.h python3-dev)
set(about_LISTAS_SETUPTOOLS "setuptools (python3 -c 'import setuptools')"
                            python3-setuptools)
foreach(variable IN ITEMS LISTAS_CFFI LISTAS_PYTHON_H LISTAS_SETUPTOOLS)
  set(${variable} "")
endforeach()
if(LISTAS_PYTHON)
  execute_process(COMMAND ${LISTAS_PYTHON} -c "import cffi"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(LISTAS_CFFI ${LISTAS_PYTHON})
  endif()
  execute_process(COMMAND ${LISTAS_PYTHON} -c "import setuptools"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(LISTAS_SETUPTOOLS ${LISTAS_PYTHON})
  endif()
  execute_process(
    COMMAND ${LISTAS_PYTHON} -c
            "import sysconfig; print(sysconfig.get_paths()['include'])"
    OUTPUT_VARIABLE include OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(EXISTS "${include}/Python.h")
    set(LISTAS_PYTHON_H "${include}/Python.h")
  endif()
endif()

# The tools run as a Debian user's shell finds them: the folders of those
# found come first in PATH (the build's tools are Debian's, before a version
# manager's shims), and with them a folder whose pkg-config is the tests'
# guard; cargo runs the rustc found.
set(clients_bin ${work}/clients-bin)
if(PKG_CONFIG)
  file(COPY ${PKG_CONFIG} DESTINATION ${clients_bin})
endif()
set(clients_path "")
foreach(variable IN ITEMS LISTAS_PYTHON LISTAS_MESON LISTAS_GO LISTAS_CARGO
                          LISTAS_RUSTC LISTAS_BINDGEN)
  if(${variable})
    get_filename_component(folder ${${variable}} DIRECTORY)
    list(APPEND clients_path ${folder})
  endif()
endforeach()
list(REMOVE_DUPLICATES clients_path)
list(PREPEND clients_path ${clients_bin})

# Each prints the lines of clients/expected.txt, then the headers' version
# and the library's; cffi's ABI mode, which has no headers, the library's
# alone.
file(READ ${clients_dir}/expected.txt text)
set(clients_output ${work}/clients.txt)
set(clients_abi_output ${work}/clients-abi.txt)
file(WRITE ${clients_output}
     "${text}headers ${PROJECT_VERSION}, library ${PROJECT_VERSION}\n")
file(WRITE ${clients_abi_output} "${text}library ${PROJECT_VERSION}\n")

# What each client is given to find and load the install, as users of a
# prefix of their own are told: the table of docs/other-languages.md after
# <!-- clients' environment -->, a row for each client's lines (the code
# span <folder>/<script> of its first cell), the variables to find the
# install in its second, those to load its shared library in its third,
# each a code span VARIABLE=value, <prefix> standing for the install's.
# find_<folder>/<script> and load_<folder>/<script> hold them.
set(clients_page ${PROJECT_SOURCE_DIR}/docs/other-languages.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${clients_page})
file(STRINGS ${clients_page} lines)
set(in_table OFF)
foreach(line IN LISTS lines)
  if(line STREQUAL "<!-- clients' environment -->")
    set(in_table ON)
  elseif(in_table AND NOT line MATCHES "^\\|")
    break()
  elseif(in_table)
    string(REPLACE "|" ";" cells "${line}")
    list(LENGTH cells count)
    if(NOT count EQUAL 5)
      continue()
    endif()
    list(GET cells 1 script)
    list(GET cells 2 find)
    list(GET cells 3 load)
    if(NOT script MATCHES "`([a-z_]+/[a-z-]+\\.sh)`")
      continue()
    endif()
    set(script ${CMAKE_MATCH_1})
    foreach(column IN ITEMS find load)
      string(REGEX MATCHALL "`[A-Z_]+=[^`]*`" spans "${${column}}")
      list(TRANSFORM spans REPLACE "^`(.*)`$" "\\1")
      set(${column}_${script} "${spans}")
    endforeach()
  endif()
endforeach()

# consumer_client(<static|shared> <client>) adds consumer.<kind>.<name>: the
# client built and run against that install, its output compared, with the
# variables of its row of the table alone: those to find the install, and
# where it holds a shared library those to load it, after the flags that
# the environment has. Against the shared install, it also adds
# consumer.shared.<name>.without_run_path: the same without the variables
# to load it, which must fail to load the library; but for Meson's, which
# gives a program in its build folder a run path of its own (Meson 1.0
# through pkg-config, 1.7 by either method).
function(consumer_client kind client)
  string(REPLACE "|" ";" client "${client}")
  list(GET client 0 folder)
  list(GET client 1 script)
  list(GET client 2 name)
  list(GET client 3 needs)
  string(REPLACE "," ";" needs "${needs}")
  set(test ${kind}.${name})
  if(CMAKE_CROSSCOMPILING)
    listas_skip(
      consumer.${test} "the clients' tools build for this "
      "machine, not for ${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}")
    return()
  elseif(sanitized)
    # Their tools link without the sanitizers' runtime.
    return()
  endif()
  if(kind STREQUAL "static")
    set(root ${prefix})
    set(fixture installed)
  else()
    set(root ${shared_prefix})
    set(fixture shared)
  endif()
  if(name STREQUAL "cffi.abi")
    if(kind STREQUAL "static")
      listas_skip(consumer.${test} "cffi's ABI mode loads a shared "
                  "library, and the static install has none")
      return()
    endif()
    set(expected ${clients_abi_output})
  else()
    set(expected ${clients_output})
  endif()
  set(libdir ${root}/${CMAKE_INSTALL_LIBDIR})
  set(key ${folder}/${script})
  if(NOT DEFINED load_${key})
    message(FATAL_ERROR "docs/other-languages.md's table of the clients' "
            "environment (after <!-- clients' environment -->) has no row "
            "for tests/consumer/clients/${key}")
  endif()
  # <prefix>/lib is the install's library folder.
  foreach(column IN ITEMS find load)
    set(${column} ${${column}_${key}})
    list(TRANSFORM ${column} REPLACE "<prefix>/lib" "${libdir}")
    list(TRANSFORM ${column} REPLACE "<prefix>" "${root}")
  endforeach()
  # Go's cache keeps the link flags that cgo had from pkg-config, whatever
  # listas.pc now says: each run starts it empty, in the work folder, and
  # cargo's home with it.
  set(environment ${find})
  if(LISTAS_RUSTC)
    list(APPEND environment RUSTC=${LISTAS_RUSTC})
  endif()
  # The tools, first in PATH; the variables to load the library after
  # what the environment has (a *FLAGS variable's flags), or in its place.
  set(path "")
  foreach(tools IN LISTS clients_path)
    list(PREPEND path PATH=path_list_prepend:${tools})
  endforeach()
  set(loading "")
  foreach(variable IN LISTS load)
    string(REGEX MATCH "^([A-Z_]+)=(.*)$" _ "${variable}")
    set(variable_name ${CMAKE_MATCH_1})
    set(value "${CMAKE_MATCH_2}")
    if(variable_name MATCHES "FLAGS$")
      list(APPEND loading "${variable_name}=string_append: ${value}")
    else()
      list(APPEND loading "${variable_name}=set:${value}")
    endif()
  endforeach()
  set(names ${test})
  if(kind STREQUAL "shared" AND NOT folder MATCHES "^meson_")
    list(APPEND names ${test}.without_run_path)
  endif()
  foreach(name IN LISTS names)
    set(modification ${path})
    set(work_folder ${work}/clients/${name})
    set(run sh ${clients_dir}/run-client.sh ${clients_dir} ${folder} ${script}
            ${work_folder})
    if(NOT name STREQUAL test)
      set(command
          ${CMAKE_COMMAND} -DNAME=liblistas.so.${PROJECT_VERSION_MAJOR} -P
          ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/expect-not-loaded.cmake -- ${run})
    else()
      if(kind STREQUAL "shared" OR BUILD_SHARED_LIBS)
        list(APPEND modification ${loading})
      endif()
      set(command
          ${CMAKE_COMMAND} -DEXPECTED=${expected} -P
          ${PROJECT_SOURCE_DIR}/tests/support/expect-output.cmake -- ${run})
    endif()
    consumer_test(
      ${name} NEEDS PKG_CONFIG ${needs} REQUIRES ${fixture}
      ENVIRONMENT ${environment} GOCACHE=${work_folder}/go-cache
                  CARGO_HOME=${work_folder}/cargo-home COMMAND ${command})
    if(TEST consumer.${name})
      set_property(TEST consumer.${name} PROPERTY ENVIRONMENT_MODIFICATION
                                                  ${modification})
      if(NOT name STREQUAL test)
        set_property(TEST consumer.${name} PROPERTY SKIP_REGULAR_EXPRESSION
                                                    "skipped: ")
      endif()
    endif()
  endforeach()
endfunction()
