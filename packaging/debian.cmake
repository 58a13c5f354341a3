# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The files a desktop install has besides the programs and the help pages:
# the menu entry with its icon, the software centre's metainfo, the manual
# pages, the copyright and changelog every Debian package carries, and
# lintian's overrides with the reason for each.

# Manual pages and the changelog are installed compressed, with no name or
# time stamp in the gzip header, so a rebuild gives the same bytes.
function(tintwright_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
    COMMAND gzip -9 -n -c ${source} > ${gzipped}
    DEPENDS ${source})
  add_custom_target(gzip-${name} ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination})
endfunction()

configure_file(tintwright-check.1.in tintwright-check.1 @ONLY)
tintwright_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/tintwright-check.1 ${CMAKE_INSTALL_MANDIR}/man1)

set(TINTWRIGHT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tintwright)
install(FILES copyright DESTINATION ${TINTWRIGHT_DOC_DIR})
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tintwright)
execute_process(COMMAND date --utc --rfc-email --date "${TINTWRIGHT_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE TINTWRIGHT_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(changelog.in changelog @ONLY)
tintwright_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/changelog ${TINTWRIGHT_DOC_DIR})

if(NOT TINTWRIGHT_WINDOW)
  return()
endif()

configure_file(Tintwright.1.in Tintwright.1 @ONLY)
tintwright_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/Tintwright.1 ${CMAKE_INSTALL_MANDIR}/man1)

configure_file(desktop-entry.desktop.in ${TINTWRIGHT_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TINTWRIGHT_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(TINTWRIGHT_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES icon.svg DESTINATION ${TINTWRIGHT_ICON_DIR}/scalable/apps RENAME ${TINTWRIGHT_APP_ID}.svg)
foreach(size png IN ZIP_LISTS TINTWRIGHT_ICON_SIZES TINTWRIGHT_ICON_PNGS)
  install(FILES ${png} DESTINATION ${TINTWRIGHT_ICON_DIR}/${size}x${size}/apps
    RENAME ${TINTWRIGHT_APP_ID}.png)
endforeach()

file(READ description.txt TINTWRIGHT_DESCRIPTION)
string(STRIP "${TINTWRIGHT_DESCRIPTION}" TINTWRIGHT_DESCRIPTION)
configure_file(metainfo.xml.in ${TINTWRIGHT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TINTWRIGHT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
