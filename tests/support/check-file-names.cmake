# The names of the project's CMake files: no two share a name (the small
# projects' own CMakeLists.txt aside), and in tests/ and fuzz/ a file's name
# says what it is. A script that cmake -P runs is named by a verb first
# (check-, run-, expect-, make-) and shows its command line in its header
# (-P <its name>); a module that others include is named by what it gives
# (-functions, -settings) and shows none. Toolchain files are named by
# their target.
#
#   cmake -DSOURCE_DIR=<source> -P check-file-names.cmake

cmake_policy(VERSION 3.25)
set(wrong "")
set(seen "")
foreach(folder IN ITEMS cmake tests fuzz bench examples docs debian)
  file(GLOB_RECURSE files LIST_DIRECTORIES false
       ${SOURCE_DIR}/${folder}/*.cmake ${SOURCE_DIR}/${folder}/*.cmake.in)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH path ${SOURCE_DIR} ${file})
    get_filename_component(name ${file} NAME)
    if(name IN_LIST seen)
      string(APPEND wrong "  ${path}: another file is named ${name}\n")
    endif()
    list(APPEND seen ${name})
    if(NOT folder MATCHES "^(tests|fuzz)$" OR path MATCHES "/toolchains/")
      continue()
    endif()
    file(READ ${file} text)
    string(FIND "${text}" "-P ${name}" usage)
    if(name MATCHES "^(check|run|expect|make)-.*\\.cmake$")
      if(usage EQUAL -1)
        string(APPEND wrong "  ${path}: a script's header shows no "
               "'cmake ... -P ${name}'\n")
      endif()
    elseif(name MATCHES "-(functions|settings)\\.cmake$")
      if(NOT usage EQUAL -1)
        string(APPEND wrong "  ${path}: a module's header shows "
               "'-P ${name}', as a script's does\n")
      endif()
    else()
      string(APPEND wrong "  ${path}: neither a script's name (check-, "
             "run-, expect-, make-) nor a module's (-functions, -settings)\n")
    endif()
  endforeach()
endforeach()
if(wrong)
  message(FATAL_ERROR "CMake files misnamed:\n${wrong}")
endif()
