# listas_on_target(<script> <variable>): writes <script>, a shell script
# that runs its arguments under CMAKE_CROSSCOMPILING_EMULATOR, each word of
# that command quoted as it stands; under wine, with the folders of the
# compiler's runtime DLLs after those WINEPATH already names (unless
# LISTAS_WINEPATH_AS_GIVEN is set), and wine's diagnostics off unless
# WINEDEBUG asks for them. Sets <variable> to the script's path.
function(listas_on_target script variable)
  set(command "")
  foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(REPLACE "'" "'\\''" word "${word}")
    string(APPEND command " '${word}'")
  endforeach()
  set(path "")
  if(WIN32)
    set(folders "")
    foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libgcc_s_dw2-1.dll
                         libwinpthread-1.dll)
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
    # The programs run in a wine prefix of the build's own, unless
    # WINEPREFIX names one: a prefix made before wine32 was installed runs no
    # 32-bit program. wine makes a prefix on its first run, which takes a
    # while and must not be a test's (under a test's timeout, or its
    # WINEPATH, a prefix half made stays broken): the first program to run
    # makes it, by wineboot, alone and waited for, and every program looks
    # under the same lock, for wineboot writes system.reg before it is done.
    # Its wineserver then stays a minute after the last program, not wine's
    # three seconds: under load a 32-bit program sometimes died by SIGSEGV
    # as it ended, when the programs came slower than that and each met a
    # server starting or stopping. It and the helpers that wineboot starts
    # with it keep none of a program's output open, nor the lock.
    # The prefix is made by wine itself, without WINEPATH, whatever the
    # emulator is: a user's script around wine may set WINEPATH again (to
    # the folders of mingw-w64's runtime DLLs), and wineboot run with it
    # leaves a prefix half made, in which no program starts. Where the
    # emulator is not wine by name, wine is the one that PATH gives.
    set(wine "${command}")
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 first)
    get_filename_component(first "${first}" NAME)
    if(NOT first MATCHES "^wine(64)?(-stable|-staging|-development)?$")
      find_program(LISTAS_WINE NAMES wine wine64 wine-stable)
      if(LISTAS_WINE)
        set(wine " '${LISTAS_WINE}'")
      endif()
    endif()
    get_filename_component(wine_prefix ${script} DIRECTORY)
    set(wine_prefix ${wine_prefix}/wine-prefix)
    find_program(LISTAS_WINESERVER NAMES wineserver wineserver64
                 PATHS /usr/lib/wine)
    set(wineserver true)
    if(LISTAS_WINESERVER)
      set(wineserver "'${LISTAS_WINESERVER}'")
    endif()
    string(
      CONFIGURE
        [==[
export WINEPREFIX="${WINEPREFIX:-@wine_prefix@}"
lock=${TMPDIR:-/tmp}/listas-wine-$(printf '%s' "$WINEPREFIX" | cksum | cut -d ' ' -f 1).lock
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    env -u WINEPATH WINEDEBUG=-all@wine@ wineboot --init >/dev/null 2>&1
    @wineserver@ -w
  fi
  if @wineserver@ -p60 </dev/null >/dev/null 2>&1 9>&-; then
    env -u WINEPATH WINEDEBUG=-all@wine@ wineboot </dev/null >/dev/null 2>&1 9>&-
  fi
) 9>"$lock"
]==]
        path
      @ONLY)
    # wine's own diagnostics are kept to itself unless asked for. Where
    # LISTAS_WINEPATH_AS_GIVEN is set, WINEPATH is left as it is, without
    # the compiler's folders: a program runs as on a Windows machine, which
    # has none of them.
    string(APPEND path "[ -n \"\${LISTAS_WINEPATH_AS_GIVEN-}\" ] ||\n"
           "  export WINEPATH=\"\${WINEPATH:+\$WINEPATH;}${folders}\"\n"
           "export WINEDEBUG=\"\${WINEDEBUG:--all}\"\n")
  endif()
  file(WRITE ${script} "#!/bin/sh\n${path}exec${command} \"\$@\"\n")
  file(CHMOD ${script} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(${variable} ${script} PARENT_SCOPE)
endfunction()
