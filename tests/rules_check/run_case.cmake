cmake_minimum_required(VERSION 3.25)
# One case of the rules' include check on the fixture folder: with EXPECT
# empty the check must pass; otherwise it must fail and say EXPECT.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DSOURCES=${SOURCE} -DALLOWED=${ALLOWED} -P ${CHECK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(EXPECT STREQUAL "")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the check refused ${SOURCE}, which includes only allowed headers:\n${err}")
  endif()
  return()
endif()
if(rc EQUAL 0)
  message(FATAL_ERROR "the check let ${SOURCE} through; it should have said: ${EXPECT}")
endif()
string(FIND "${err}" "${EXPECT}" at)
if(at LESS 0)
  message(FATAL_ERROR "the check refused ${SOURCE} without saying: ${EXPECT}\nIt said:\n${err}")
endif()
