# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Linux programs are built hardened as Debian builds its own packages:
# with the flags dpkg-buildflags gives when every hardening feature is asked
# for (checked string and memory functions, stack protection, read-only
# relocations bound at start, position-independent code, the compiler's
# default here). The build type keeps its own optimisation and debug flags.
# The sanitizers and libFuzzer bring their own checks, which the fortified
# functions would hide, and the Windows programs are no Debian package.
if(WIN32 OR TINTWRIGHT_SANITIZE OR TINTWRIGHT_FUZZ)
  return()
endif()

find_program(TINTWRIGHT_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(tintwright_debian_flags variable kind)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
    ${TINTWRIGHT_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?)$")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()

tintwright_debian_flags(preprocessor CPPFLAGS)
tintwright_debian_flags(compiler CXXFLAGS)
tintwright_debian_flags(linker LDFLAGS)
add_compile_options(${preprocessor} ${compiler})
add_link_options(${linker})
