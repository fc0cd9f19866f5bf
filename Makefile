# The two commands of the README, and the benchmarks. Each installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test bench build deps format clean

play: build
	./$(BUILD)/plumvale

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	./$(BUILD)/bench/plumvale_bench

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

deps:
	./scripts/install-deps.sh

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
