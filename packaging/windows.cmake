# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows zip carries besides the programs and the help pages: the
# README, the licences, the notices of everything the static link put into
# the programs, and where their complete source is.

# The static Qt keeps, beside itself, the source it was built from and the
# list of files it compiled (scripts/build-windows-qt).
get_filename_component(TINTWRIGHT_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
set(TINTWRIGHT_QT_SOURCES ${TINTWRIGHT_QT_PREFIX}/share/tintwright-sources)
if(NOT EXISTS ${TINTWRIGHT_QT_SOURCES}/compiled-sources.txt)
  message(FATAL_ERROR "The Qt in ${TINTWRIGHT_QT_PREFIX} keeps no record of its sources: "
    "build it with scripts/build-windows-qt")
endif()
file(STRINGS ${TINTWRIGHT_QT_SOURCES}/qt6-base-version TINTWRIGHT_QT_VERSION)
file(STRINGS ${TINTWRIGHT_QT_SOURCES}/cache-key TINTWRIGHT_QT_CACHE_KEY)
file(STRINGS ${TINTWRIGHT_QT_SOURCES}/wine/package.txt TINTWRIGHT_WINE_PACKAGE REGEX "^(Package|Version): ")
list(TRANSFORM TINTWRIGHT_WINE_PACKAGE REPLACE "^[A-Za-z]+: " "")
list(JOIN TINTWRIGHT_WINE_PACKAGE " " TINTWRIGHT_WINE_PACKAGE)
execute_process(COMMAND git rev-parse HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  OUTPUT_VARIABLE TINTWRIGHT_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE not_git ERROR_QUIET)
if(not_git)
  set(TINTWRIGHT_COMMIT "(built outside a git checkout)")
endif()

# Notepad before Windows 10 shows a file with bare LF breaks as one line.
configure_file(windows/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(windows/SOURCE.txt.in SOURCE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/COPYING COPYING.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(/usr/share/common-licenses/LGPL-3 COPYING.LESSER.txt @ONLY NEWLINE_STYLE CRLF)

set(notices ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${notices}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/third-party-notices
    ${TINTWRIGHT_QT_PREFIX} ${CMAKE_CXX_COMPILER} ${PROJECT_VERSION} ${notices} ${TINTWRIGHT_QT_RUSSIAN}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/third-party-notices ${TINTWRIGHT_QT_SOURCES}/compiled-sources.txt
    ${TINTWRIGHT_QT_RUSSIAN}
  COMMENT "Writing the third-party notices from the Qt build's sources and the compiler's runtime")
add_custom_target(third-party-notices ALL DEPENDS ${notices})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/SOURCE.txt
  ${CMAKE_CURRENT_BINARY_DIR}/COPYING.txt ${CMAKE_CURRENT_BINARY_DIR}/COPYING.LESSER.txt ${notices}
  DESTINATION ${TINTWRIGHT_DATA_DIR})
