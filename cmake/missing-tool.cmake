# The test that stands for a check whose tool is missing: it fails and says
# what to install.
#
#   cmake -DTOOL=<program> -DPACKAGE=<Debian package> -P missing-tool.cmake
message(FATAL_ERROR "${TOOL} was not found, so this check cannot run: "
                    "install the Debian package ${PACKAGE} "
                    "(apt-get install ${PACKAGE}) and configure again")
