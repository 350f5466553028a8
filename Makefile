# Every target does its own set-up: packages, configure, build.
BUILD := build
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench package

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$$(nproc)

run: build
	@$(BUILD)/hilbert

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

package: build
	@cmake --build $(BUILD) --target package

bench: deps
	@cmake -S . -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)/release -j$$(nproc) --target curve_bench
	@$(BUILD)/release/bench/curve_bench
