# The Debian package of quillon and quillon-check: `cpack -G DEB` in a build folder once the
# build is done. Its dependencies are those dpkg-shlibdeps finds in the installed programs.
set(QUILLON_PACKAGE_CONTACT "Quillon maintainers"
    CACHE STRING "The Maintainer of the Debian package: a name and <e-mail address>")

set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR Quillon)
set(CPACK_PACKAGE_CONTACT ${QUILLON_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pre-processor for bar-structure analysis")
# Debian shows the description as it stands: lines of at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Quillon is a desktop program in which a structural engineer describes a bar"
       "structure (a truss or a frame) in dialogs: general data, node coordinates,"
       "topology, restraints, elastic supports, element groups, materials and units."
       "It writes the Geometry File that the analysis program reads, marking"
       "incomplete sections in a comment block, loads such files back for editing,"
       "imports drawings (DXF), shows the structure with its gaps and tells whether"
       "it can stand. Every message exists in English and Romanian."
       "quillon-check lists the gaps of Geometry Files and drawings on the command"
       "line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
