# The board's rules stand on their own: every #include of their sources, and
# of the project headers those reach, must be a standard library header or a
# header on the allowed list. Anything else (the scene, the world, tweens,
# particles, SDL) fails the build, naming the file and the include.
#
#   cmake -DROOT=<include root> -DSOURCES=<a|b|...> -DALLOWED=<x.h|y.h|...>
#         [-DSTAMP=<file written on success>] -P check_rules_includes.cmake
#
# SOURCES are paths (absolute, or under ROOT); ALLOWED are include paths as
# the sources write them, relative to ROOT. Lists are separated by "|".
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ROOT OR NOT DEFINED SOURCES OR NOT DEFINED ALLOWED)
  message(FATAL_ERROR "check_rules_includes: ROOT, SOURCES and ALLOWED are needed")
endif()
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" allowed "${ALLOWED}")

set(queue)
foreach(source IN LISTS sources)
  if(NOT IS_ABSOLUTE "${source}")
    set(source "${ROOT}/${source}")
  endif()
  list(APPEND queue "${source}")
endforeach()

set(seen)
set(faults)
while(queue)
  list(POP_FRONT queue file)
  if(file IN_LIST seen)
    continue()
  endif()
  list(APPEND seen "${file}")
  file(RELATIVE_PATH shown "${ROOT}" "${file}")
  if(NOT EXISTS "${file}")
    list(APPEND faults "${shown}: the file is missing")
    continue()
  endif()
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>")
      set(header "${CMAKE_MATCH_1}")
      # The standard library's headers have no folder and no extension.
      if(NOT header MATCHES "^[a-z_]+$")
        list(APPEND faults "${shown}: #include <${header}> is not a standard library header")
      endif()
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
      set(header "${CMAKE_MATCH_1}")
      if(header IN_LIST allowed)
        list(APPEND queue "${ROOT}/${header}")
      else()
        list(APPEND faults "${shown}: #include \"${header}\" is not one of the rules' plain headers")
      endif()
    else()
      list(APPEND faults "${shown}: an #include the check cannot read: ${line}")
    endif()
  endforeach()
endwhile()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The board's rules include a header of the runtime or the scene:\n  ${text}\n"
                      "The rules may include the standard library and: ${ALLOWED}")
endif()
if(DEFINED STAMP)
  file(WRITE "${STAMP}" "The rules include only plain headers.\n")
endif()
