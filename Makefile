# Each build tree is one of CMakePresets.json's, configured, built and tested
# here by its presets, as `cmake --preset`, an IDE and CI do it. Installing
# packages is `make run`'s and `make test`'s own set-up, and that of the
# targets named for a group of scripts/install-deps (`make deps` for the
# program's, `make <group>-deps` for another's); every other target checks
# for what it needs and names the target that installs it.

# The presets' trees.
BUILD := build
WINDOWS_BUILD := build-windows
# The 32-bit Windows build, beside the x64 one.
WINDOWS32_BUILD := build-windows32
WEB_BUILD := build-web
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

# $(call configure-preset,PRESET[,OPTIONS]), $(call build-preset,PRESET[,--target
# TARGET...]) and $(call test-preset,PRESET[,CTEST_OPTIONS]): one tree, by its presets.
configure-preset = cmake --preset $(1) $(2) >/dev/null
build-preset = cmake --build --preset $(1) -j$(JOBS) $(2)
test-preset = ctest --preset $(1) -j$(JOBS) $(2)
# $(call need,GROUP...): fails, naming what to install, unless the packages of
# these groups of scripts/install-deps are all there.
need = scripts/install-deps --check $(1)

DEPS_GROUPS := package test windows-build windows-package windows web

.PHONY: deps $(DEPS_GROUPS:=-deps) configure build run test-configure test-build linux-test test sanitize fuzz \
	package screenshot release-configure bench release-redraw-rounds windows-configure windows-test-configure \
	windows windows-test windows-package windows-bench

deps:
	@scripts/install-deps run

$(DEPS_GROUPS:=-deps): %-deps:
	@scripts/install-deps $*

# The tests stay as the build tree has them: off in a new one, on once
# `make test-build` has turned them on.
configure:
	@$(call need,run)
	@$(call configure-preset,linux)

build: configure
	@$(call build-preset,linux)

run: deps configure
	@$(call build-preset,linux,--target hilbert)
	@$(BUILD)/hilbert

test-configure:
	@$(call need,test)
	@$(call configure-preset,linux-tests)

test-build: test-configure
	@$(call build-preset,linux-tests)

linux-test: test-build
	@$(call test-preset,linux-tests)

# Every test, each suite once: the Linux build's, then the Windows builds'
# under Wine, then the page's; first the packages that all of them need.
test: test-deps windows-deps web-test-deps
	@$(MAKE) --no-print-directory linux-test
	@$(MAKE) --no-print-directory windows-test
	@$(MAKE) --no-print-directory web-test

sanitize:
	@$(call need,test)
	@$(call configure-preset,asan)
	@$(call build-preset,asan)
	@$(call test-preset,asan)

fuzz:
	@$(call need,test)
	@$(call configure-preset,fuzz)
	@$(call build-preset,fuzz)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) $(call test-preset,fuzz)

package:
	@$(call need,package)
	@$(call configure-preset,linux)
	@$(call build-preset,linux,--target package)

# The README's picture: the window at level 4, from the end-to-end test that takes it.
screenshot: test-build
	@$(call test-preset,linux-tests,-R ScreenshotTest)
	@mkdir -p docs && cp $(BUILD)/screenshots/level4.png docs/screenshot.png

release-configure:
	@$(call need,test)
	@$(call configure-preset,release)

bench: release-configure
	@$(call build-preset,release,--target hilbert_bench)
	@$(BUILD)/release/bench/hilbert_bench $(BENCH_FLAGS)

# The Linux build's side of the benchmarks that compare two builds.
release-redraw-rounds: release-configure
	@$(call build-preset,release,--target redraw_rounds)

# Cross-compiled with mingw-w64, for x64 and for 32-bit Windows, each in a
# build tree of its own; the tests run under Wine, in a prefix and an X server
# made for the run and removed after it. The programs alone need only the
# cross compilers; the tests and the packages stay as each build tree has
# them, as on Linux.
# $(call windows-configure-trees[,PRESET_SUFFIX[,OPTIONS]]): configures both
# trees by their presets of that suffix, with OPTIONS besides.
windows-configure-trees = $(call configure-preset,windows$(1),$(2)) && $(call configure-preset,windows32$(1),$(2))

windows-configure:
	@$(call need,windows-build)
	@$(call windows-configure-trees)

windows-test-configure:
	@$(call need,windows)
	@$(call windows-configure-trees,-tests)

# $(call windows-build,PRESET_SUFFIX[,--target TARGET]): builds both Windows
# trees, all of each or the target named; the x64 one first, as the 32-bit
# tree's installer holds the x64 hilbert.exe too.
windows-build = $(call build-preset,windows$(1),$(2)) && $(call build-preset,windows32$(1),$(2))

windows: windows-configure
	@$(call windows-build,,--target hilbert)

# $(call windows-suites,PRESET,TREE,PREFIX_KIND[,FONT_OPTION,CTEST_OPTIONS]):
# the tests of one Windows build tree, then the end-to-end tests of its
# hilbert.exe, each suite in a Wine session of its own whose prefix is of the
# kind given: win64, or win32, the 32-bit-only kind; and with the fonts that
# wine-session's option gives, else the machine's. The Linux build's harness
# drives hilbert.exe one test after another, as all share the prefix's
# desktop and its one foreground window. scripts/stress runs the same suites.
define windows-suites
	@echo "== $(2) in a $(3) prefix$(if $(4), with $(4))"
	@WINEARCH=$(3) scripts/wine-session $(4) $(call test-preset,$(1),$(5))
	@WINEARCH=$(3) scripts/wine-session --managed $(4) $(BUILD)/tests/e2e/hilbert_wine_e2e_test \
		$(CURDIR)/scripts/wine-run $(CURDIR)/$(2)/hilbert.exe
endef

# The x64 build in its own kind of prefix; the 32-bit build in that one, as on
# 64-bit Windows, and in a 32-bit-only one, so that nothing 64-bit slips in.
# The installer is the 32-bit tree's, so it is tested in both kinds of prefix.
# All with the machine's fonts, from which Wine takes a face for the layout's
# "MS Sans Serif" (Liberation Sans, 12 pixels high, where the Liberation fonts
# are installed); then the x64 build once more with DejaVu Sans in its place,
# 13 pixels high as on the layout's screen, as the program must not depend on
# the fonts. The packaging tests and those of the scripts, which no font
# changes, are left out of that last run.
windows-test: windows-test-configure test-build
	@$(call windows-build,-tests)
	@$(call build-preset,linux-tests,--target hilbert_wine_e2e_test)
	$(call windows-suites,windows-tests,$(WINDOWS_BUILD),win64)
	$(call windows-suites,windows32-tests,$(WINDOWS32_BUILD),win64)
	$(call windows-suites,windows32-tests,$(WINDOWS32_BUILD),win32)
	$(call windows-suites,windows-tests,$(WINDOWS_BUILD),win64,--font "DejaVu Sans",-LE "packaging|scripts")

# The level-9 redraw of the three builds, Release, taking turns in one run,
# both Windows builds in a 64-bit prefix; BENCH_QUICK=1 for a short run, as in CI.
windows-bench: windows-test-configure release-redraw-rounds
	@$(call windows-build,-tests,--target redraw_rounds)
	@WINEARCH=win64 scripts/wine-session scripts/windows-bench $(BUILD)/release/bench/redraw_rounds \
		$(WINDOWS_BUILD)/bench/redraw_rounds.exe $(WINDOWS32_BUILD)/bench/redraw_rounds.exe $(BENCH_PASSES) $(BENCH_ROUNDS)

# What people on Windows download: build-windows/hilbert-<version>-win64.zip,
# build-windows32/hilbert-<version>-win32.zip and the installer for both,
# build-windows32/hilbert-<version>-setup.exe. `make windows-test` installs,
# runs and uninstalls the installer under Wine, in a prefix of each kind.
windows-package:
	@$(call need,windows-package)
	@$(call windows-configure-trees,,-DHILBERT_PACKAGING=ON)
	@$(call windows-build,,--target windows_package)
	@ls $(WINDOWS_BUILD)/hilbert-*-win64.zip $(WINDOWS32_BUILD)/hilbert-*-win32.zip $(WINDOWS32_BUILD)/hilbert-*-setup.exe

# The page, compiled to WebAssembly with emscripten: build-web/site/ holds
# the files to publish and only those, each beside its compressed copies.
WEB_SITE := $(WEB_BUILD)/site
# The tests' own packages, at the versions the lockfile pins, in tests/web/.
WEB_TEST_MODULES := tests/web/node_modules/.package-lock.json
WEB_TEST_LOCK := tests/web/package-lock.json
web-test-modules-current = [ $(WEB_TEST_MODULES) -nt $(WEB_TEST_LOCK) ]
need-web-test-modules = $(web-test-modules-current) || \
	{ echo "The web tests' packages are missing or older than $(WEB_TEST_LOCK): make web-test-deps installs them" >&2; exit 1; }

.PHONY: web-configure web web-run web-test-deps web-test-configure web-test web-bench

# The tests stay as the build tree has them, as on Linux.
web-configure:
	@$(call need,web)
	@$(call configure-preset,web)

web: web-configure
	@$(call build-preset,web,--target site)

# Serves the site on 127.0.0.1, at port 8080 or PORT=, until stopped.
web-run: web
	@node scripts/web-serve.js $(WEB_SITE)

# Building the site needs emscripten alone; its tests, Chromium and
# GoogleTest besides, and their own packages.
web-test-deps:
	@scripts/install-deps web-test
	@$(web-test-modules-current) || npm ci --prefix tests/web --no-audit --no-fund --loglevel=error

web-test-configure:
	@$(call need,web-test)
	@$(call configure-preset,web-tests)

# The page's tests: under Node, and end to end in headless Chromium.
web-test: web-test-configure
	@$(need-web-test-modules)
	@$(call build-preset,web-tests)
	@$(call test-preset,web-tests)

# The level-9 redraw of the page in Chromium beside the Linux build's,
# Release, taking turns in one run, then the site's load to its first picture
# and what that load transfers; BENCH_QUICK=1 for a short run, as in CI.
web-bench: web-test-configure release-redraw-rounds
	@$(need-web-test-modules)
	@$(call build-preset,web-tests,--target site redraw_rounds)
	@node scripts/web-bench.js $(BUILD)/release/bench/redraw_rounds $(WEB_BUILD)/bench $(WEB_SITE) \
		$(BENCH_PASSES) $(BENCH_ROUNDS)
