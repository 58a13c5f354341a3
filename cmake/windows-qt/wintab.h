// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
/* Qt's tablet support includes <wintab.h> from a folder that Debian's source
 * of Qt leaves out. Wine's wintab.h and pktdef.h declare the same interface,
 * but spell their A/W names and one calling convention with macros that only
 * Wine's own headers define; this wrapper defines them for the Windows
 * headers of mingw-w64 and then includes Wine's header, copied beside it as
 * wine-wintab.h by scripts/build-windows-qt. */
#ifndef TINTWRIGHT_WINTAB_WRAPPER_H
#define TINTWRIGHT_WINTAB_WRAPPER_H

#include <windows.h>

#ifndef WINELIB_NAME_AW
#ifdef UNICODE
#define WINELIB_NAME_AW(name) name##W
#else
#define WINELIB_NAME_AW(name) name##A
#endif
#endif

#ifndef DECL_WINELIB_TYPE_AW
#define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif

/* The calling convention Qt's function-pointer types for wintab32.dll use. */
#ifndef API
#define API WINAPI
#endif

#include "wine-wintab.h"

#endif
