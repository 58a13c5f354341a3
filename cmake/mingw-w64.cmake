# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's mingw-w64 toolchain (the
# posix thread model, which GoogleTest and std::thread need), and runs what it
# builds under Wine, so ctest and test discovery work on the build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 package leaves its loader off PATH.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

# One executable with no DLLs to ship or to find under Wine, and no link time
# in its header, so the zip's source archive builds the same bytes again.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# No folder of the build machine stays in the programs, so the source archive
# unpacked anywhere builds the same bytes: what the compiler records of a
# source's path names the project /tintwright, the build folder
# /tintwright-build and the static Qt, when Qt's toolchain file chains to this
# one, /qt.
set(prefix_maps "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=/tintwright -ffile-prefix-map=${CMAKE_BINARY_DIR}=/tintwright-build")
if(CMAKE_TOOLCHAIN_FILE MATCHES "/qt\\.toolchain\\.cmake$")
  get_filename_component(qt_prefix "${CMAKE_TOOLCHAIN_FILE}/../../../.." ABSOLUTE)
  string(APPEND prefix_maps " -ffile-prefix-map=${qt_prefix}=/qt")
endif()
set(CMAKE_C_FLAGS_INIT "${prefix_maps}")
set(CMAKE_CXX_FLAGS_INIT "${prefix_maps}")
