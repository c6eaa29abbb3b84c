# Runs quillon-check and compares its exit code, and its output where a file of it is given.
#   CHECK     the executable
#   ARGS      its arguments, separated by "|"
#   WORKDIR   where it runs, so that the file names it prints are those given
#   EXIT      the exit code expected
#   EXPECTED  (optional) a file holding exactly the standard output expected
#   MATCH     (optional) a regular expression the standard output must match
#   ERRORS    (optional) a regular expression the standard error must match; without it the
#             standard error must be empty
#   LIMITED   (optional) a command and its arguments, separated by "|", that runs the check under
#             limits
string(REPLACE "|" ";" arguments "${ARGS}")
string(REPLACE "|" ";" limited "${LIMITED}")
execute_process(COMMAND ${limited} ${CHECK} ${arguments} WORKING_DIRECTORY ${WORKDIR}
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT code STREQUAL EXIT)
    message(FATAL_ERROR "exit ${code}, expected ${EXIT}\n${output}${errors}")
endif()
if(DEFINED EXPECTED)
    file(READ ${EXPECTED} wanted)
    if(NOT output STREQUAL wanted)
        message(FATAL_ERROR "output differs from ${EXPECTED}:\n${output}")
    endif()
endif()
if(DEFINED MATCH AND NOT output MATCHES "${MATCH}")
    message(FATAL_ERROR "output does not match ${MATCH}:\n${output}")
endif()
if(DEFINED ERRORS)
    if(NOT errors MATCHES "${ERRORS}")
        message(FATAL_ERROR "standard error does not match ${ERRORS}:\n${errors}")
    endif()
elseif(NOT errors STREQUAL "")
    message(FATAL_ERROR "unexpected standard error:\n${errors}")
endif()
