# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# The two commands of the README, and a few more for developers.
#   make run    builds and starts Permora
#   make test   builds and runs every test: unit tests, sanitizers, a bounded fuzz run
#   make bench  builds and runs the benchmarks
#   make fuzz   fuzzes for longer (FUZZ_SECONDS, default 600)
#   make windows  builds the Windows program, tests it under Wine, and writes its zip
#   make package  builds the Debian package, checks it, and installs, runs and removes it

JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test bench fuzz windows package format clean

run:
	@scripts/install-deps build
	@cmake -S . -B build -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build build -j $(JOBS)
	@scripts/run

test:
	@scripts/install-deps test
	@scripts/test

bench:
	@scripts/install-deps bench
	@scripts/bench

fuzz:
	@scripts/install-deps test
	@FUZZ_SECONDS=$${FUZZ_SECONDS:-600} scripts/fuzz

windows:
	@scripts/install-deps windows
	@JOBS=$(JOBS) scripts/windows

package:
	@scripts/install-deps package
	@JOBS=$(JOBS) scripts/package

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-bench build-windows build-package
