# listas_edit(file text new): replaces text with new in file, and fails
# when text is not there. For the scripts that rewrite copied files (the ABI
# test's altered sources).
function(listas_edit file text new)
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no '${text}' in ${file}")
  endif()
  string(REPLACE "${text}" "${new}" content "${content}")
  file(WRITE ${file} "${content}")
endfunction()
