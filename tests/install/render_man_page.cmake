# Renders the manual page PAGE with MAN as a terminal of 80 columns shows it, with every warning
# of the formatter on; fails on any warning or on a page that renders empty.
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${MAN} --warnings=w -l ${PAGE}
                OUTPUT_VARIABLE rendered ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${PAGE} does not render cleanly (status ${status}):\n${warnings}")
endif()
if(NOT rendered MATCHES "NAME.*SYNOPSIS.*DESCRIPTION.*EXIT STATUS.*EXAMPLES")
    message(FATAL_ERROR "${PAGE} lacks a section a user looks for:\n${rendered}")
endif()
