# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a Debian package of the program with its desktop files. The library
# dependencies are computed from the binary by dpkg-shlibdeps; what the program loads at run time
# without linking (the X11 platform plugin) is named here; the browser engine's helper process
# comes with its library's dependencies.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME notarion)
set(CPACK_PACKAGE_VENDOR "Velmora Software")
set(CPACK_PACKAGE_CONTACT "Velmora Software <notarion@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DHTML script editor with a library of ready-made scripts")
set(CPACK_PACKAGE_DESCRIPTION
  "Notarion edits dynamic web-page scripts (HTML with embedded JavaScript and VBScript) in a head
and a body pane, previews them in a built-in browser view and builds scripts from a library of
more than thirty parameterised ones. The interface is in Polish.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://notarion.velmora.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-core, qt6-translations-l10n")
include(CPack)
