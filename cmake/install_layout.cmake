# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where an install puts the programs and their data. On Windows everything
# goes in one folder, the way a downloaded zip is unpacked and run; elsewhere
# the usual bin/ and share/ folders.
if(WIN32)
  set(TINTWRIGHT_BIN_DIR .)
  set(TINTWRIGHT_DATA_DIR .)
else()
  include(GNUInstallDirs)
  set(TINTWRIGHT_BIN_DIR ${CMAKE_INSTALL_BINDIR})
  set(TINTWRIGHT_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tintwright)
endif()

# The programs find their data from their own folder, wherever the install
# was put, so they carry the data folder relative to the programs' folder.
file(RELATIVE_PATH TINTWRIGHT_DATA_FROM_BIN /prefix/${TINTWRIGHT_BIN_DIR} /prefix/${TINTWRIGHT_DATA_DIR})
if(TINTWRIGHT_DATA_FROM_BIN STREQUAL "")
  set(TINTWRIGHT_DATA_FROM_BIN .)
endif()
