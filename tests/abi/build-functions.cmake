# What the ABI check and the abi-baseline target share.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script-functions.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/release-functions.cmake)

# abi_build(<source> <dir>): builds the library shared, with debug
# information, from source into dir, by CXX with GENERATOR. g++ is told not
# to fold functions of the same code into one: a folded function has no
# description of its own, which abidw would then miss.
function(abi_build source dir)
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${CXX} --version OUTPUT_VARIABLE version)
  set(flags "")
  if(version MATCHES "Free Software Foundation")
    set(flags -fno-ipa-icf)
  endif()
  run(${CMAKE_COMMAND} -S ${source} -B ${dir} -G ${GENERATOR}
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${CXX}
      "-DCMAKE_CXX_FLAGS=${flags}" -DBUILD_SHARED_LIBS=ON
      -DLISTAS_DEVELOPER_MODE=OFF -DLISTAS_INSTALL=OFF)
  run(${CMAKE_COMMAND} --build ${dir})
endfunction()

# abi_releases(): the releases of the library's SONAME, oldest first, in
# releases; the baselines in tests/abi/, one a release, in baselines.
function(abi_releases)
  string(REGEX MATCH "^[0-9]+" major "${VERSION}")
  listas_releases(${SOURCE_DIR} all)
  set(found)
  foreach(release IN LISTS all)
    if(release MATCHES "^${major}\\.")
      list(PREPEND found ${release})
    endif()
  endforeach()
  file(GLOB baselines RELATIVE ${SOURCE_DIR}/tests/abi
       ${SOURCE_DIR}/tests/abi/*.abi)
  list(TRANSFORM baselines REPLACE "\\.abi$" "")
  set(releases ${found} PARENT_SCOPE)
  set(baselines ${baselines} PARENT_SCOPE)
endfunction()
