# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
# The two commands of the README, and a few more for developers. Each installs the Debian
# packages it needs first (scripts/install-deps), so that it runs on a fresh machine.
#   make run      builds and starts Permora
#   make test     builds and runs every test: unit tests, sanitizers, a bounded fuzz run
#   make bench    builds and runs the benchmarks
#   make fuzz     fuzzes for longer (FUZZ_SECONDS, default 600)
#   make windows  builds the Windows program, tests it under Wine, and writes its zip and installer
#   make package  builds the Debian package, checks it, and installs, runs and removes it
#   make release  builds every release file into build/release/, with their SHA-256 sums
# JOBS sets how many jobs every build and test step runs at once.

JOBS ?= $(shell nproc)
export JOBS

.PHONY: run test bench fuzz windows package release format clean

run:
	@scripts/install-deps build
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
	@scripts/windows

package:
	@scripts/install-deps package
	@scripts/package

release:
	@scripts/install-deps release
	@scripts/release

format:
	@scripts/install-deps format
	@scripts/format

clean:
	rm -rf build build-test build-asan build-bench build-windows build-package
