# The one report of a missing tool: the check or step that needs it fails,
# naming the Debian package to install, so that it never passes unrun.
#
#   include(missing-tool.cmake), then listas_need(<variable> <tool> <package>)
#   (finds the tool, or fails) or listas_tool_missing(<tool> <package>);
#   cmake -DTOOL=<program> -DPACKAGE=<Debian package> -P missing-tool.cmake
#   (the test that stands for a check whose tool was not found).

function(listas_tool_missing tool package)
  message(FATAL_ERROR "${tool} was not found, so this cannot run: install "
          "the Debian package ${package} (apt-get install "
          "${package}), and configure again")
endfunction()

function(listas_need variable tool package)
  find_program(${variable} ${tool})
  if(NOT ${variable})
    listas_tool_missing(${tool} ${package})
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  listas_tool_missing(${TOOL} ${PACKAGE})
endif()
