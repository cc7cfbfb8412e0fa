# listas_on_target(<script> <variable>): writes <script>, a shell script
# that runs its arguments under CMAKE_CROSSCOMPILING_EMULATOR, each word of
# that command quoted as it stands; under wine, with the folders of the
# compiler's runtime DLLs after those WINEPATH already names, and wine's
# diagnostics off unless WINEDEBUG asks for them. Sets <variable> to the
# script's path.
function(listas_on_target script variable)
  set(command "")
  foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(REPLACE "'" "'\\''" word "${word}")
    string(APPEND command " '${word}'")
  endforeach()
  set(path "")
  if(WIN32)
    set(folders "")
    foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                      OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
      # A compiler that has no such file prints its name alone.
      if(IS_ABSOLUTE "${file}" AND EXISTS "${file}")
        get_filename_component(folder "${file}" DIRECTORY)
        cmake_path(NORMAL_PATH folder)
        list(APPEND folders "${folder}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    string(JOIN ";" folders ${folders})
    # wine's own diagnostics are kept to itself unless asked for.
    string(CONCAT path
                  "export WINEPATH=\"\${WINEPATH:+\$WINEPATH;}${folders}\"\n"
                  "export WINEDEBUG=\"\${WINEDEBUG:--all}\"\n")
  endif()
  file(WRITE ${script} "#!/bin/sh\n${path}exec${command} \"\$@\"\n")
  file(CHMOD ${script} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(${variable} ${script} PARENT_SCOPE)
endfunction()
