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

# consumer_client(<static|shared> <client>) adds consumer.<kind>.<name>: the
# client built and run against that install, its output compared. The
# install is found as the README says of a prefix of one's own:
# PKG_CONFIG_PATH, CMAKE_PREFIX_PATH, and for the shared library a run path
# given at link time (LDFLAGS for Meson and setuptools, CGO_LDFLAGS for Go,
# RUSTFLAGS for cargo), or LD_LIBRARY_PATH where cffi's ABI mode loads it.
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
  # Go's cache keeps the link flags that cgo had from pkg-config, whatever
  # listas.pc now says: each run starts it empty, in the work folder, and
  # cargo's home with it.
  set(work_folder ${work}/clients/${test})
  set(environment
      PKG_CONFIG_PATH=${libdir}/pkgconfig CMAKE_PREFIX_PATH=${root}
      GOCACHE=${work_folder}/go-cache CARGO_HOME=${work_folder}/cargo-home)
  if(name STREQUAL "cffi.abi")
    list(APPEND environment LD_LIBRARY_PATH=${libdir})
  endif()
  if(LISTAS_RUSTC)
    list(APPEND environment RUSTC=${LISTAS_RUSTC})
  endif()
  consumer_test(
    ${test} NEEDS PKG_CONFIG ${needs} REQUIRES ${fixture}
    ENVIRONMENT ${environment}
    COMMAND ${CMAKE_COMMAND} -DEXPECTED=${expected} -P
            ${PROJECT_SOURCE_DIR}/tests/support/expect-output.cmake -- sh
            ${clients_dir}/run-client.sh ${clients_dir} ${folder} ${script}
            ${work_folder})
  # A shared library there (either install, where this build is shared)
  # is found by the run path that each tool is given, after the flags the
  # environment has.
  set(rpath -Wl,-rpath,${libdir})
  set(modification
      "LDFLAGS=string_append: ${rpath}" "CGO_LDFLAGS=string_append: ${rpath}"
      "RUSTFLAGS=string_append: -C link-arg=${rpath}")
  foreach(folder IN LISTS clients_path)
    list(PREPEND modification PATH=path_list_prepend:${folder})
  endforeach()
  if(TEST consumer.${test})
    set_property(TEST consumer.${test} PROPERTY ENVIRONMENT_MODIFICATION
                                                ${modification})
  endif()
endfunction()
