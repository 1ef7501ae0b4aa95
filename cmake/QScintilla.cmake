# SPDX-License-Identifier: GPL-3.0-or-later
# The editor component, QScintilla, built from Debian's source package with the project's own
# patches, as a static library: QScintilla::QScintilla. Its source is fetched at configure time
# (scripts/fetch-debian-source.sh, checked against third_party/qscintilla/SHA256SUMS) and
# unpacked in the build folder, never kept in the repository.

set(QSCINTILLA_DEBIAN_VERSION 2.13.3+dfsg-3)
set(QSCINTILLA_DEBIAN_SUITE bookworm)
set(QSCINTILLA_DOWNLOAD_DIR "${CMAKE_BINARY_DIR}/_deps/qscintilla-download" CACHE PATH
    "Where QScintilla's Debian source package is downloaded (files already there are reused)")

set(_qsci_repo "${CMAKE_CURRENT_SOURCE_DIR}/third_party/qscintilla")
set(_qsci_sums "${_qsci_repo}/SHA256SUMS")
file(GLOB _qsci_patches CONFIGURE_DEPENDS "${_qsci_repo}/*.patch")
list(SORT _qsci_patches)
set(_qsci_tree "${CMAKE_BINARY_DIR}/_deps/qscintilla-src")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${_qsci_sums}" ${_qsci_patches} "${CMAKE_CURRENT_SOURCE_DIR}/scripts/fetch-debian-source.sh")

# The unpacked tree is made again whenever the pinned package or a patch changes.
set(_qsci_stamp_text "${QSCINTILLA_DEBIAN_VERSION}")
foreach(_f "${_qsci_sums}" ${_qsci_patches})
  file(SHA256 "${_f}" _h)
  string(APPEND _qsci_stamp_text " ${_h}")
endforeach()
set(_qsci_stamp "${_qsci_tree}.stamp")
set(_qsci_old_stamp "")
if(EXISTS "${_qsci_stamp}" AND EXISTS "${_qsci_tree}/src/qsciscintilla.cpp")
  file(READ "${_qsci_stamp}" _qsci_old_stamp)
endif()

if(NOT _qsci_old_stamp STREQUAL _qsci_stamp_text)
  message(STATUS "QScintilla: Debian source package qscintilla2 ${QSCINTILLA_DEBIAN_VERSION}")
  execute_process(
    COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/scripts/fetch-debian-source.sh"
            "qscintilla2=${QSCINTILLA_DEBIAN_VERSION}" "${QSCINTILLA_DEBIAN_SUITE}"
            "${_qsci_sums}" "${QSCINTILLA_DOWNLOAD_DIR}"
    RESULT_VARIABLE _rc)
  if(_rc)
    message(FATAL_ERROR "QScintilla's source package could not be fetched or failed its checksum "
                        "(scripts/install-deps.sh installs dpkg-dev and debian-archive-keyring)")
  endif()
  file(REMOVE_RECURSE "${_qsci_tree}")
  # dpkg-source unpacks the orig tarball and applies Debian's own patches to it; the files were
  # checked against the pinned sums above, which stand in for the signature check.
  execute_process(
    COMMAND dpkg-source --no-copy --no-check -x "qscintilla2_${QSCINTILLA_DEBIAN_VERSION}.dsc" "${_qsci_tree}"
    WORKING_DIRECTORY "${QSCINTILLA_DOWNLOAD_DIR}"
    OUTPUT_QUIET RESULT_VARIABLE _rc)
  if(_rc)
    message(FATAL_ERROR "dpkg-source could not unpack QScintilla's source package")
  endif()
  foreach(_p ${_qsci_patches})
    execute_process(COMMAND patch -p1 --forward --batch --quiet -i "${_p}"
                    WORKING_DIRECTORY "${_qsci_tree}" RESULT_VARIABLE _rc)
    if(_rc)
      message(FATAL_ERROR "${_p} does not apply to QScintilla ${QSCINTILLA_DEBIAN_VERSION}")
    endif()
  endforeach()
  file(WRITE "${_qsci_stamp}" "${_qsci_stamp_text}")
endif()

# The sources and headers of its qmake project (src/qscintilla.pro), less the macOS pasteboard.
file(GLOB _qsci_sources
     "${_qsci_tree}/scintilla/src/*.cpp" "${_qsci_tree}/scintilla/lexlib/*.cpp"
     "${_qsci_tree}/scintilla/lexers/*.cpp" "${_qsci_tree}/src/*.cpp")
list(FILTER _qsci_sources EXCLUDE REGEX "/MacPasteboardMime\\.cpp$")
file(GLOB _qsci_headers "${_qsci_tree}/src/Qsci/*.h" "${_qsci_tree}/src/*.h")

add_library(qscintilla STATIC ${_qsci_sources} ${_qsci_headers})
add_library(QScintilla::QScintilla ALIAS qscintilla)
set_target_properties(qscintilla PROPERTIES AUTOMOC ON CXX_STANDARD 17)
target_compile_definitions(qscintilla PRIVATE SCINTILLA_QT SCI_LEXER INCLUDE_DEPRECATED_FEATURES)
target_include_directories(qscintilla
  PRIVATE "${_qsci_tree}/scintilla/include" "${_qsci_tree}/scintilla/lexlib" "${_qsci_tree}/scintilla/src")
target_include_directories(qscintilla SYSTEM PUBLIC "${_qsci_tree}/src")
# Another project's code: its warnings are not ours to fix.
target_compile_options(qscintilla PRIVATE -w)
target_link_libraries(qscintilla PUBLIC Qt6::Widgets Qt6::PrintSupport)
