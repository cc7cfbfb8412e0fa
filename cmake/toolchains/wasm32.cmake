# WebAssembly: Debian's emscripten (emcc, em++) and its own CMake platform,
# whose programs node runs (nodejs). A program has emscripten's file system
# in memory, its standard streams node's own, ends with its own status
# (EXIT_RUNTIME) and is one file, its WebAssembly within (SINGLE_FILE),
# which node loads whatever its fetch; its heap grows as a native one does.
# GoogleTest, built for the target, throws: C++ takes exceptions, as the
# library does there. (The demo writes through node's file descriptors
# themselves: cmake/developer.cmake.)

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# C++20 code is not scanned for modules (CMake 3.28 and later), for which
# emscripten has no clang-scan-deps.
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1"
)
# node is this machine's, outside emscripten's root; a project that searches
# no PATH (as the consumer tests do) runs it by its name.
find_program(listas_node NAMES node nodejs NO_CMAKE_FIND_ROOT_PATH)
if(NOT listas_node)
  set(listas_node node)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${listas_node})
# emcc's optimiser, in a Release link, runs node on acorn, which Debian's
# node finds in /usr/share/nodejs and a node of another origin does not.
execute_process(COMMAND ${listas_node} -e "require('acorn')"
                RESULT_VARIABLE listas_no_acorn OUTPUT_QUIET ERROR_QUIET)
if(listas_no_acorn AND EXISTS /usr/share/nodejs/acorn)
  foreach(language IN ITEMS C CXX)
    set(CMAKE_${language}_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
  endforeach()
endif()
