# Run by CPack after it made the tarball: packs the same files again so that
# the same sources give the same bytes. CPack dates the members from
# SOURCE_DATE_EPOCH, but takes them in the order the file system lists
# them and with the folders' modes of the umask; here they are sorted by
# name, owned by root, without group or world write, their times clamped to
# SOURCE_DATE_EPOCH when it is set, compressed by gzip -n.

foreach(tarball IN LISTS CPACK_PACKAGE_FILES)
  if(NOT tarball MATCHES "\\.tar\\.gz$")
    continue()
  endif()
  set(tree ${tarball}.tree)
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  execute_process(COMMAND tar -xzf ${tarball} -C ${tree} COMMAND_ERROR_IS_FATAL
                          ANY)
  set(clamp)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(clamp --mtime=@$ENV{SOURCE_DATE_EPOCH} --clamp-mtime)
  endif()
  file(GLOB top RELATIVE ${tree} ${tree}/*)
  execute_process(
    COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner --mode=go-w
            ${clamp} -C ${tree} -cf - ${top} COMMAND gzip -9n
    OUTPUT_FILE ${tarball} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
