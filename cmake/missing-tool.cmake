# The one report of a missing tool. A step that needs it fails, naming the
# Debian package to install. A test that stands for a check whose tool was
# not found is skipped, naming the package, for a contributor whose machine
# has the core packages alone; where LISTAS_REQUIRE_TOOLS is set in the
# environment (CI, and the presets named after a tool: lint, valgrind) it
# fails instead, so that a check asked for never passes unrun.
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
  if("$ENV{LISTAS_REQUIRE_TOOLS}" STREQUAL "")
    message("skipped: ${TOOL} was not found: install the Debian package "
            "${PACKAGE} (apt-get install ${PACKAGE}), and configure again, "
            "to run it")
  else()
    listas_tool_missing(${TOOL} ${PACKAGE})
  endif()
endif()
