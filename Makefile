# The two commands of the README, the benchmarks, installing and packaging. Each installs what is missing
# first.
BUILD ?= build
JOBS ?= $(shell nproc)
# Where `make install` puts the game; cmake's own default (/usr/local) when empty. DESTDIR is honoured.
PREFIX ?=

.PHONY: play test bench sheets build asan sanitized-game monkey deps format clean install deb web play-web

play: build
	./$(BUILD)/plumvale

# The tests include a short storm on the sanitized game, which is built first, and the page's tests in a
# browser, on the page built first.
test: build sanitized-game web
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The headless benchmarks, then the real-window ones on an X server of their own.
bench: build
	./$(BUILD)/bench/plumvale_bench
	./$(BUILD)/bench/run_window_bench.sh

# Every screen shot by the game at three window sizes, one tiled sheet a size, in $(BUILD)/contact_sheets.
sheets: build
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./$(BUILD)/tests/contact_sheets $(BUILD)/contact_sheets \
	  1024x768 1920x1080 768x1024

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLUMVALE_SANITIZED_GAME=$(abspath $(ASAN_BUILD))/plumvale \
	  -DPLUMVALE_WEB_PAGE=$(abspath $(WEB_BUILD))/page
	cmake --build $(BUILD) -j $(JOBS)

# The game and its tests under AddressSanitizer and UndefinedBehaviorSanitizer, in a folder of their own,
# reading the resources of the release build. Run them with the options below exported so that leaks are
# checked at exit and any report fails.
ASAN_BUILD ?= build-asan
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
export ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1
ASAN_CONFIGURE = cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_C_FLAGS="$(SANITIZE)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE)" \
    -DPLUMVALE_BORROWED_RESOURCES=$(abspath $(BUILD))/resources

asan: build
	$(ASAN_CONFIGURE)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The sanitized game alone, for the storm of `make test`; an incremental build after the first.
sanitized-game: build
	$(ASAN_CONFIGURE)
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target plumvale

# The random-event storm on an existing build (BUILD=build-asan for the sanitizer one).
EVENTS ?= 20000
SEED ?= 1
SIZE ?= 1024x768
monkey:
	python3 tools/monkey/monkey.py --binary $(BUILD)/plumvale --events $(EVENTS) --seed $(SEED) --size $(SIZE) --out $(BUILD)

# The page: the game compiled with emscripten into $(WEB_BUILD)/page, with the libraries built once per machine
# from Debian's sources and the resources of the desktop build. emscripten's tools find Debian's node modules
# (acorn) through NODE_PATH.
WEB_BUILD ?= build-web
web: build
	deps=$$(./scripts/build-web-deps.sh) && \
	  NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	    -DPLUMVALE_WEB_DEPS=$$deps -DPLUMVALE_NATIVE_BUILD=$(abspath $(BUILD)) >/dev/null && \
	  NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the page on 127.0.0.1 and prints its address (PORT=0 takes any free port).
PORT ?= 8460
play-web: web
	node web/serve.js $(WEB_BUILD)/page $(PORT)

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
