# Installs the build BUILD into PREFIX (emptied first) and checks that exactly the files of
# EXPECTED (paths under the prefix, one a line) are there, so no test tool among them; that the
# programs can be run and the desktop entry names the installed program and icon; and that the
# installed quillon-check runs.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed with ${status}")
endif()

file(STRINGS ${EXPECTED} expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
    message(FATAL_ERROR "Installed files differ. Missing: ${missing}. Not expected: ${extra}.")
endif()

foreach(program quillon quillon-check)
    execute_process(COMMAND test -x ${PREFIX}/bin/${program} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${program} is installed without its execute bit")
    endif()
endforeach()

# The menu starts the program by the name it is installed under, and shows the icon installed.
set(entry ${PREFIX}/share/applications/quillon.desktop)
file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_name "${exec}")
if(NOT exec_name STREQUAL "quillon" OR NOT icon STREQUAL "Icon=quillon")
    message(FATAL_ERROR "The desktop entry starts '${exec}' and shows '${icon}'")
endif()

execute_process(COMMAND ${PREFIX}/bin/quillon-check --help OUTPUT_VARIABLE help
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT help MATCHES "^usage: quillon-check")
    message(FATAL_ERROR "The installed quillon-check --help ended with ${status}:\n${help}")
endif()
