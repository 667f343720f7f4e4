# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` puts in
# place: the program and the pointer tool in /usr/bin, the data folder in /usr/share/zornix and
# the manual page in /usr/share/man/man1.
set(CPACK_PACKAGE_NAME zornix)
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_PACKAGE_CONTACT "ZORNIX developers <zornix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen catalogue of a home film collection")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "ZORNIX keeps one entry per film, finds entries by their fields, an actor, keywords or an "
       "index, prints them and keeps its files in repair, in a terminal of 80 by 25. From the "
       "shell it checks, exports, imports and searches a catalogue.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_STRIP_FILES ON)
# The libraries the program links are found by dpkg-shlibdeps (dpkg-dev) when it is there;
# otherwise they are named as Debian names them.
find_program(ZORNIX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ZORNIX_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6, libncursesw6, libtinfo6")
endif()
include(CPack)
