# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolchain Qt itself is cross-built with: the project's mingw-w64
# compilers, but without the project's -static link flag (Qt's configure
# tests and host-side checks link their own way) and without Wine as an
# emulator, which Qt's build would try to run its tools under.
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

# No folder of the build machine stays in the libraries, so the same source
# built elsewhere gives the same bytes: what the compiler records of a
# source's path (__FILE__ among it) names Qt's source folder /qtbase and its
# build folder /qtbase-build.
foreach(language C CXX)
  string(APPEND CMAKE_${language}_FLAGS_INIT
    " -ffile-prefix-map=${CMAKE_SOURCE_DIR}=/qtbase -ffile-prefix-map=${CMAKE_BINARY_DIR}=/qtbase-build")
endforeach()
