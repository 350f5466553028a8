# Every target does its own set-up: packages, configure, build. Running the
# program needs only its own packages; the tests need the test group's.
BUILD := build
WINDOWS_BUILD := build-windows
# The 32-bit Windows build, beside the x64 one.
WINDOWS32_BUILD := build-windows32
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60
# BENCH_QUICK=1: one short repetition of each benchmark, to see that they run
# and sum up; their figures are then too rough to compare.
BENCH_QUICK ?=
BENCH_FLAGS := $(if $(BENCH_QUICK),--benchmark_repetitions=1 --benchmark_min_time=0.01)
# The benchmarks that set two builds side by side (windows-bench, web-bench)
# take turns, this many passes of this many rounds each.
BENCH_PASSES := $(if $(BENCH_QUICK),2,5)
BENCH_ROUNDS := $(if $(BENCH_QUICK),3,10)

# The sanitizers stop at the first finding; the suppressions name what lies
# in the system's libraries and why.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp

# Each build tree is configured, built and tested by these, whatever its
# platform: $(call configure-tree,TREE[,OPTIONS]), $(call build-tree,TREE[,--target TARGET...])
# and $(call test-tree,TREE[,CTEST_OPTIONS]).
configure-tree = cmake -S . -B $(1) $(2) >/dev/null
build-tree = cmake --build $(1) -j$(JOBS) $(2)
test-tree = ctest --test-dir $(1) --output-on-failure -j$(JOBS) $(2)

.PHONY: deps package-deps test-deps configure build run test-configure test-build test sanitize fuzz \
	release-configure bench package screenshot windows-configure windows-test-configure windows windows-test \
	windows-package windows-bench wine32-deps

deps:
	@scripts/install-deps run

package-deps:
	@scripts/install-deps package

test-deps:
	@scripts/install-deps test

# Only what runs the 32-bit Windows build needs Wine's 32-bit half.
wine32-deps:
	@scripts/install-deps wine32

# The tests stay as the build tree has them: off in a new one, on once
# `make test` has turned them on.
configure: deps
	@$(call configure-tree,$(BUILD),$(CMAKE_FLAGS))

build: configure
	@$(call build-tree,$(BUILD))

run: configure
	@$(call build-tree,$(BUILD),--target hilbert)
	@$(BUILD)/hilbert

test-configure: test-deps
	@$(call configure-tree,$(BUILD),-DHILBERT_TESTS=ON $(CMAKE_FLAGS))

test-build: test-configure
	@$(call build-tree,$(BUILD))

# Every test: the Linux build's, then the Windows builds' under Wine, then the page's.
test: test-build windows-test-configure wine32-deps web-test-configure
	@$(call test-tree,$(BUILD))
	$(windows-tests)
	$(web-tests)

sanitize: test-deps
	@$(call configure-tree,$(BUILD)/asan,-DHILBERT_TESTS=ON -DHILBERT_SANITIZE=ON)
	@$(call build-tree,$(BUILD)/asan)
	@$(SANITIZER_ENV) $(call test-tree,$(BUILD)/asan)

fuzz: test-deps
	@CC=clang CXX=clang++ $(call configure-tree,$(BUILD)/fuzz,-DHILBERT_TESTS=ON -DHILBERT_FUZZ=ON -DHILBERT_SANITIZE=ON)
	@$(call build-tree,$(BUILD)/fuzz,--target int_text_fuzz edit_box_fuzz)
	@$(SANITIZER_ENV) scripts/run-fuzzers $(BUILD)/fuzz/fuzz $(FUZZ_SECONDS)

package: package-deps configure
	@$(call build-tree,$(BUILD),--target package)

# The README's picture: the window at level 4, from the end-to-end test that takes it.
screenshot: test-build
	@$(call test-tree,$(BUILD),-R ScreenshotTest)
	@mkdir -p docs && cp $(BUILD)/screenshots/level4.png docs/screenshot.png

release-configure: test-deps
	@$(call configure-tree,$(BUILD)/release,-DHILBERT_TESTS=ON -DCMAKE_BUILD_TYPE=Release)

bench: release-configure
	@$(call build-tree,$(BUILD)/release,--target hilbert_bench)
	@$(BUILD)/release/bench/hilbert_bench $(BENCH_FLAGS)

# The Linux build's side of the benchmarks that compare two builds.
release-redraw-rounds: release-configure
	@$(call build-tree,$(BUILD)/release,--target redraw_rounds)

# Cross-compiled with mingw-w64, for x64 and for 32-bit Windows, each in a
# build tree of its own; the tests run under Wine, in a prefix and an X server
# made for the run and removed after it. The programs alone need only the
# cross compilers; the tests and the packages stay as each build tree has
# them, as on Linux.
# $(call windows-configure-trees[,OPTIONS[,OPTIONS_32]]): configures both
# trees with OPTIONS, the 32-bit one with OPTIONS_32 besides.
windows-configure-trees = \
	$(call configure-tree,$(WINDOWS_BUILD),-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DCMAKE_BUILD_TYPE=Release $(1)) && \
	$(call configure-tree,$(WINDOWS32_BUILD),-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
		-DCMAKE_BUILD_TYPE=Release $(1) $(2))
# The installer is the 32-bit tree's, and holds the x64 tree's hilbert.exe too.
WINDOWS_INSTALLER_OPTION := -DHILBERT_WINDOWS64_EXE=$(CURDIR)/$(WINDOWS_BUILD)/hilbert.exe

windows-configure:
	@scripts/install-deps windows-build
	@$(call windows-configure-trees)

windows-test-configure:
	@scripts/install-deps windows
	@$(call windows-configure-trees,-DHILBERT_TESTS=ON -DHILBERT_PACKAGING=ON,$(WINDOWS_INSTALLER_OPTION))

# $(call windows-build[,--target TARGET]): builds both Windows trees, all of
# each or the target named; the x64 one first, as the 32-bit tree's installer
# holds the x64 hilbert.exe too.
windows-build = $(call build-tree,$(WINDOWS_BUILD),$(1)) && $(call build-tree,$(WINDOWS32_BUILD),$(1))

windows: windows-configure
	@$(call windows-build,--target hilbert)

# $(call windows-suites,TREE,PREFIX_KIND[,FONT_OPTION,CTEST_OPTIONS]): the
# tests of one Windows build tree, then the end-to-end tests of its
# hilbert.exe, each suite in a Wine session of its own whose prefix is of the
# kind given: win64, or win32, the 32-bit-only kind; and with the fonts that
# wine-session's option gives, else the machine's. The Linux build's harness
# drives hilbert.exe one test after another, as all share the prefix's
# desktop and its one foreground window. A test with no timeout of its own is
# stopped after 5 minutes.
define windows-suites
	@echo "== $(1) in a $(2) prefix$(if $(3), with $(3))"
	@WINEARCH=$(2) scripts/wine-session $(3) $(call test-tree,$(1),--timeout 300 $(4))
	@WINEARCH=$(2) scripts/wine-session --managed $(3) $(BUILD)/tests/e2e/hilbert_wine_e2e_test \
		$(CURDIR)/scripts/wine-run $(CURDIR)/$(1)/hilbert.exe
endef

# The x64 build in its own kind of prefix; the 32-bit build in that one, as on
# 64-bit Windows, and in a 32-bit-only one, so that nothing 64-bit slips in.
# The installer is the 32-bit tree's, so it is tested in both kinds of prefix.
# All with the machine's fonts, from which Wine takes a face for the layout's
# "MS Sans Serif" (Liberation Sans, 12 pixels high, where the Liberation fonts
# are installed); then the x64 build once more with DejaVu Sans in its place,
# 13 pixels high as on the layout's screen, as the program must not depend on
# the fonts. The packaging tests, which no font changes, are left out of that
# last run.
define windows-tests
	@$(call windows-build)
	@$(call build-tree,$(BUILD),--target hilbert_wine_e2e_test)
	$(call windows-suites,$(WINDOWS_BUILD),win64)
	$(call windows-suites,$(WINDOWS32_BUILD),win64)
	$(call windows-suites,$(WINDOWS32_BUILD),win32)
	$(call windows-suites,$(WINDOWS_BUILD),win64,--font "DejaVu Sans",-LE packaging)
endef

windows-test: windows-test-configure test-configure wine32-deps
	$(windows-tests)

# The level-9 redraw of the three builds, Release, taking turns in one run,
# both Windows builds in a 64-bit prefix; BENCH_QUICK=1 for a short run, as in CI.
windows-bench: windows-test-configure release-redraw-rounds wine32-deps
	@$(call windows-build,--target redraw_rounds)
	@WINEARCH=win64 scripts/wine-session scripts/windows-bench $(BUILD)/release/bench/redraw_rounds \
		$(WINDOWS_BUILD)/bench/redraw_rounds.exe $(WINDOWS32_BUILD)/bench/redraw_rounds.exe $(BENCH_PASSES) $(BENCH_ROUNDS)

# What people on Windows download: build-windows/hilbert-<version>-win64.zip,
# build-windows32/hilbert-<version>-win32.zip and the installer for both,
# build-windows32/hilbert-<version>-setup.exe. `make windows-test` installs,
# runs and uninstalls the installer under Wine, in a prefix of each kind.
windows-package:
	@scripts/install-deps windows-package
	@$(call windows-configure-trees,-DHILBERT_PACKAGING=ON,$(WINDOWS_INSTALLER_OPTION))
	@$(call windows-build,--target windows_package)
	@ls $(WINDOWS_BUILD)/hilbert-*-win64.zip $(WINDOWS32_BUILD)/hilbert-*-win32.zip $(WINDOWS32_BUILD)/hilbert-*-setup.exe

# The page, compiled to WebAssembly with emscripten: build-web/site/ holds
# the files to publish and only those, each beside its compressed copies.
# emscripten's tools run on Node, which finds their modules in Debian's folder.
WEB_BUILD := build-web
WEB_SITE := $(WEB_BUILD)/site
WEB_ENV := NODE_PATH=/usr/share/nodejs
# Debian's emscripten and its toolchain file, which emcmake would pass; CTest
# runs the tests' executables, scripts for Node, with Node (the toolchain's
# own choice adds an option that Node 20 no longer has).
WEB_CMAKE_FLAGS := -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
	-DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR=$(shell command -v node)
# $(call web-configure-tree[,OPTIONS]) and $(call web-build[,--target TARGET...]).
web-configure-tree = $(WEB_ENV) $(call configure-tree,$(WEB_BUILD),$(WEB_CMAKE_FLAGS) $(1))
web-build = $(WEB_ENV) $(call build-tree,$(WEB_BUILD),$(1))

.PHONY: web-deps web-configure web web-run web-test-deps web-test-configure web-test web-bench release-redraw-rounds

# Building the site needs emscripten alone; its tests, Chromium and GoogleTest besides.
web-deps:
	@scripts/install-deps web

# The tests stay as the build tree has them, as on Linux.
web-configure: web-deps
	@$(call web-configure-tree)

web: web-configure
	@$(call web-build,--target site)

# Serves the site on 127.0.0.1, at port 8080 or PORT=, until stopped.
web-run: web
	@node scripts/web-serve.js $(WEB_SITE)

# The tests' own packages, at the versions the lockfile pins.
web-test-deps:
	@scripts/install-deps web-test
	@[ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ] || \
		npm ci --prefix tests/web --no-audit --no-fund --loglevel=error

web-test-configure: web-test-deps
	@$(call web-configure-tree,-DHILBERT_TESTS=ON)

# The page's tests: under Node, and end to end in headless Chromium.
define web-tests
	@$(call web-build)
	@$(call test-tree,$(WEB_BUILD))
endef

web-test: web-test-configure
	$(web-tests)

# The level-9 redraw of the page in Chromium beside the Linux build's,
# Release, taking turns in one run, then the site's load to its first picture
# and what that load transfers; BENCH_QUICK=1 for a short run, as in CI.
web-bench: web-test-configure release-redraw-rounds
	@$(call web-build,--target site redraw_rounds)
	@node scripts/web-bench.js $(BUILD)/release/bench/redraw_rounds $(WEB_BUILD)/bench $(WEB_SITE) \
		$(BENCH_PASSES) $(BENCH_ROUNDS)
