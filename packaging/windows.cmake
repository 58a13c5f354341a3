# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows zip carries besides the programs and the help pages: the
# README, the licences, the notices of everything the static link put into
# the programs, and where their complete source is.

# The commit the zip is built from: the checkout's, or, in the unpacked source
# archive, the one git archive wrote into commit.txt.
execute_process(COMMAND git rev-parse --show-toplevel HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  OUTPUT_VARIABLE git_answer OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE not_git ERROR_QUIET)
string(REPLACE "\n" ";" git_answer "${git_answer}")
file(STRINGS commit.txt archived_commit REGEX "^[0-9a-f]+$")
if(NOT not_git AND git_answer MATCHES "^([^;]*);([0-9a-f]+)$" AND CMAKE_MATCH_1 STREQUAL PROJECT_SOURCE_DIR)
  set(TINTWRIGHT_COMMIT ${CMAKE_MATCH_2})
elseif(archived_commit)
  set(TINTWRIGHT_COMMIT ${archived_commit})
else()
  set(TINTWRIGHT_COMMIT "(built outside a git checkout)")
endif()

# The versions of the tools that made the programs, for a rebuild to match.
execute_process(COMMAND dpkg-query -W -f "    \${Package} \${Version}\n" g++-mingw-w64-x86-64-posix
  gcc-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 cmake ninja-build
  OUTPUT_VARIABLE TINTWRIGHT_TOOL_VERSIONS OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# configure_file breaks the template's lines as asked, not those of a value.
string(REPLACE "\n" "\r\n" TINTWRIGHT_TOOL_VERSIONS "${TINTWRIGHT_TOOL_VERSIONS}")

# Each program's link map names every object its static link took: the
# notices are made from them.
set(programs tintwright-check)
if(TINTWRIGHT_WINDOW)
  list(APPEND programs Tintwright)
endif()
set(maps)
foreach(program IN LISTS programs)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${program}.map)
  target_link_options(${program} PRIVATE -Wl,-Map=${map})
  list(APPEND maps ${program}.exe=${map})
endforeach()

set(qt_arguments)
set(qt_records)
if(TINTWRIGHT_WINDOW)
  # The static Qt keeps, beside itself, the source it was built from and what
  # each of its objects was made from (scripts/build-windows-qt).
  get_filename_component(TINTWRIGHT_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
  set(TINTWRIGHT_QT_SOURCES ${TINTWRIGHT_QT_PREFIX}/share/tintwright-sources)
  set(qt_records ${TINTWRIGHT_QT_SOURCES}/build/objects.txt ${TINTWRIGHT_QT_SOURCES}/build/archives.txt
    ${TINTWRIGHT_QT_SOURCES}/build/deps.txt.xz)
  foreach(record IN LISTS qt_records)
    if(NOT EXISTS ${record})
      message(FATAL_ERROR "The Qt in ${TINTWRIGHT_QT_PREFIX} keeps no record of its sources: "
        "build it with scripts/build-windows-qt")
    endif()
  endforeach()
  file(STRINGS ${TINTWRIGHT_QT_SOURCES}/qt6-base-version TINTWRIGHT_QT_VERSION)
  file(STRINGS ${TINTWRIGHT_QT_SOURCES}/cache-key TINTWRIGHT_QT_CACHE_KEY)
  file(STRINGS ${TINTWRIGHT_QT_SOURCES}/wine/package.txt TINTWRIGHT_WINE_PACKAGE REGEX "^(Package|Version): ")
  list(TRANSFORM TINTWRIGHT_WINE_PACKAGE REPLACE "^[A-Za-z]+: " "")
  list(JOIN TINTWRIGHT_WINE_PACKAGE " " TINTWRIGHT_WINE_PACKAGE)
  set(qt_arguments --qt ${TINTWRIGHT_QT_PREFIX})
  set(readme windows/README.txt.in)
  set(source windows/SOURCE.txt.in)
  configure_file(/usr/share/common-licenses/LGPL-3 COPYING.LESSER.txt @ONLY NEWLINE_STYLE CRLF)
  set(lesser ${CMAKE_CURRENT_BINARY_DIR}/COPYING.LESSER.txt)
else()
  # The checker alone links no Qt, so its zip owes Qt nothing.
  set(readme windows/README-checker.txt.in)
  set(source windows/SOURCE-checker.txt.in)
  set(lesser)
endif()

# Notepad before Windows 10 shows a file with bare LF breaks as one line.
configure_file(${readme} README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${source} SOURCE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/COPYING COPYING.txt @ONLY NEWLINE_STYLE CRLF)

set(notices ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${notices}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/third-party-notices
    ${notices} ${PROJECT_VERSION} ${PROJECT_BINARY_DIR} ${qt_arguments} ${maps}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/third-party-notices ${programs} ${qt_records}
  COMMENT "Writing the third-party notices from the programs' link maps")
add_custom_target(third-party-notices ALL DEPENDS ${notices})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/SOURCE.txt
  ${CMAKE_CURRENT_BINARY_DIR}/COPYING.txt ${lesser} ${notices}
  DESTINATION ${TINTWRIGHT_DATA_DIR})
