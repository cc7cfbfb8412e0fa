# The compiler and linker flags of a Debian package build, from
# dpkg-buildflags with every hardening feature on: the stack protector,
# _FORTIFY_SOURCE, format checks, and -z relro -z now. They are added to the
# flags the build already has.

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(FATAL_ERROR "LISTAS_DEBIAN_FLAGS needs dpkg-buildflags: install "
                      "the Debian package dpkg-dev")
endif()

foreach(kind IN ITEMS CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE listas_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_C_FLAGS " ${listas_CPPFLAGS} ${listas_CFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${listas_CPPFLAGS} ${listas_CXXFLAGS}")
foreach(kind IN ITEMS EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${listas_LDFLAGS}")
endforeach()
message(STATUS "dpkg-buildflags: ${listas_CPPFLAGS} ${listas_CXXFLAGS} "
               "${listas_LDFLAGS}")
