# Installs the build BUILD into PREFIX (emptied first) and checks that exactly the files a user
# needs are there (no test tool among them), that the desktop entry names the installed program
# and icon, and that the installed quillon-check runs.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed with ${status}")
endif()

set(expected
    ${BINDIR}/quillon
    ${BINDIR}/quillon-check
    ${DATADIR}/applications/quillon.desktop
    ${DATADIR}/icons/hicolor/scalable/apps/quillon.svg
    ${DATADIR}/mime/packages/quillon.xml
    ${MANDIR}/man1/quillon.1.gz
    ${MANDIR}/man1/quillon-check.1.gz)
foreach(image Open.ico Inputfile1.ico Notepad.ico Coord.ico Topo.ico Elem.ico Mat.ico
              Restraint.ico Elastic.ico SaveChanges.ico Unit.bmp LoadX.bmp)
    list(APPEND expected ${DATADIR}/quillon/uir/${image})
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
    message(FATAL_ERROR "Installed files differ. Missing: ${missing}. Not expected: ${extra}.")
endif()

foreach(program quillon quillon-check)
    execute_process(COMMAND test -x ${PREFIX}/${BINDIR}/${program} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${program} is installed without its execute bit")
    endif()
endforeach()

# The menu starts the program by the name it is installed under, and shows the icon installed.
file(STRINGS ${PREFIX}/${DATADIR}/applications/quillon.desktop exec REGEX "^Exec=")
file(STRINGS ${PREFIX}/${DATADIR}/applications/quillon.desktop icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_name "${exec}")
if(NOT exec_name STREQUAL "quillon" OR NOT icon STREQUAL "Icon=quillon")
    message(FATAL_ERROR "The desktop entry starts '${exec}' and shows '${icon}'")
endif()

execute_process(COMMAND ${PREFIX}/${BINDIR}/quillon-check --help OUTPUT_VARIABLE help
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT help MATCHES "^usage: quillon-check")
    message(FATAL_ERROR "The installed quillon-check --help ended with ${status}:\n${help}")
endif()
