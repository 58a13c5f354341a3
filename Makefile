# SPDX-FileCopyrightText: 2026 The Tintwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands of the README live here. Each command installs what
# a fresh Debian machine lacks for it (scripts/install-deps names the groups)
# before configuring, so they work on a clean clone: make run only what the
# editor needs, the others their own tools besides.

BUILD_DIR ?= build
SANITIZE ?= OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# One build type for make run, make test and make bench, so the benchmarks
# time the program users run: -O2 with debug information, which keeps a
# crash's backtrace readable.
BUILD_TYPE ?= RelWithDebInfo

.PHONY: run editor test build deps screenshot format-check clean fuzz bench windows windows-build windows-screenshot deb package

CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTINTWRIGHT_SANITIZE=$(SANITIZE)

# Started from the project folder, so the Help menu finds tutorials/.
run: editor
	./$(BUILD_DIR)/src/Tintwright

# The editor alone. A first configure leaves the tests out, as they need
# GoogleTest; a build folder that has them keeps them.
editor:
	@scripts/install-deps editor
	$(CONFIGURE) $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DTINTWRIGHT_TESTS=OFF)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target Tintwright

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Everything, tests included.
build: deps
	$(CONFIGURE) -DTINTWRIGHT_TESTS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	@scripts/install-deps editor tests

# The window with the sample table loaded, its palette and its "Правка" menu,
# as the README shows them, and the window at each display scale of SCALES (in per cent, 96
# dots per inch being 100).
SCALES ?= 150
screenshot: build
	./$(BUILD_DIR)/tests/tintwright_screenshot docs/screenshot.png docs/screenshot-palette.png \
	  docs/screenshot-colour-dialog.png docs/screenshot-menus.png
	for scale in $(SCALES); do \
	  ./$(BUILD_DIR)/tests/tintwright_screenshot docs/screenshot-$$scale.png --dpi=$$((scale * 96 / 100)) || exit 1; \
	done

# The benchmarks, built as make run builds the editor, printing ratios against
# baselines of the same run (docs/performance.md).
bench:
	@scripts/install-deps editor bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTINTWRIGHT_BENCH=ON -DTINTWRIGHT_TESTS=OFF
	cmake --build build-bench -j $(JOBS) --target tintwright_bench tintwright_startup_bench \
	  tintwright_palette_bench
	build-bench/bench/tintwright_bench
	build-bench/bench/tintwright_startup_bench
	build-bench/bench/tintwright_palette_bench

# Each libFuzzer target for FUZZ_SECONDS, one after another (scripts/fuzz).
FUZZ_SECONDS ?= 60
fuzz:
	JOBS=$(JOBS) scripts/fuzz $(FUZZ_SECONDS)

# The whole editor cross-built for Windows as static executables, on a static
# Qt built once into a cache outside the clone (scripts/build-windows-qt),
# the build folder started anew whenever that Qt is another one;
# every test, the checker comparison with the Linux build, the editor's start
# on a virtual X server and the Windows screenshot run under Wine
# (scripts/windows-tests).
WINDOWS_BUILD_DIR ?= build-windows
windows-build: build
	@scripts/install-deps g++-mingw-w64-x86-64-posix wine64 cmake make googletest ninja-build \
	  xvfb xauth x11-utils fonts-liberation2
	qt=$$(scripts/build-windows-qt) && \
	{ grep -qsxF "Qt6_DIR:PATH=$$qt/lib/cmake/Qt6" $(WINDOWS_BUILD_DIR)/CMakeCache.txt || \
	  rm -rf $(WINDOWS_BUILD_DIR); } && \
	cmake -S . -B $(WINDOWS_BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake \
	  -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWRIGHT_GTEST_SOURCE=/usr/src/googletest
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

windows: windows-build
	scripts/windows-tests $(WINDOWS_BUILD_DIR) $(BUILD_DIR)/src/tintwright-check

# The Windows pictures of the README and docs/windows.md, as the tests drew them.
windows-screenshot: windows
	cp $(WINDOWS_BUILD_DIR)/screenshot-windows.png $(WINDOWS_BUILD_DIR)/screenshot-windows-150.png docs/

# The Debian package (tintwright_VERSION_amd64.deb) in $(BUILD_DIR), with
# no Windows build and no static Qt.
deb: build
	@scripts/install-deps dpkg-dev
	cd $(BUILD_DIR) && cpack

# The Debian package, the Windows zip (tintwright-VERSION-windows-x64.zip)
# and the zip's complete source (tintwright-VERSION-windows-x64-source.tar.xz),
# all in $(BUILD_DIR). scripts/package-tests installs and tries them.
# The zip's programs are stripped without a time stamp, as they were linked,
# so a rebuild from the source archive can give the same bytes.
package: deb windows-build
	cd $(WINDOWS_BUILD_DIR) && SOURCE_DATE_EPOCH=0 cpack -B $(abspath $(BUILD_DIR))
	scripts/source-archive $(WINDOWS_BUILD_DIR) $(BUILD_DIR)

format-check:
	@command -v clang-format >/dev/null || scripts/install-deps clang-format
	clang-format --dry-run -Werror $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build build-*
