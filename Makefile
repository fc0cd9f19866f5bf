# The two commands of the README, the benchmarks, installing and packaging. Each installs what is missing
# first.
BUILD ?= build
JOBS ?= $(shell nproc)
# Where `make install` puts the game; cmake's own default (/usr/local) when empty. DESTDIR is honoured.
PREFIX ?=

.PHONY: play test bench build deps format clean install deb

play: build
	./$(BUILD)/plumvale

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	./$(BUILD)/bench/plumvale_bench

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

install: build
	cmake --install $(BUILD) --strip $(if $(PREFIX),--prefix $(PREFIX))

deb: build
	cmake --build $(BUILD) --target deb

deps:
	./scripts/install-deps.sh

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
