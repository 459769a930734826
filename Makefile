# The two commands of the README: `make run` and `make test`.
# Both install what is missing, configure and build first.
BUILD       ?= build
ASAN_BUILD  ?= build-asan
JOBS        ?= $(shell nproc)
# Most tests wait on timers and animations in real time rather than compute: twice as
# many run at once as there are cores (not under the sanitizers, where they compute).
TEST_JOBS   ?= $(shell echo $$(( $(JOBS) * 2 )))
# What breaks tests on a busy machine is many processes starting at once, so no run piles
# its tests onto one that other work already keeps busy: ctest starts no test while the
# load average (one minute) would pass TEST_LOAD, twice the cores, as most tests wait
# rather than compute; on a machine already loaded past it, the limit is the load found at
# the start plus TEST_HEADROOM, the cores: the tests add one machine's worth to the other
# work, not TEST_JOBS processes at once. A test that starts the application or draws with
# OpenGL counts for two (tests/HeavyTests.cmake), and the OpenGL ones run one at a time;
# scripts/run-tests.sh counts TEST_HEADROOM for at least the most any test counts for, or
# ctest would never start that one on one core. ctest would wait for ever while the load
# stays above its limit, even with no test of its own running: scripts/run-tests.sh then
# resumes it with the limit taken anew.
TEST_LOAD     ?= $(shell echo $$(( $(JOBS) * 2 )))
TEST_HEADROOM ?= $(JOBS)
# Line tables only (-g1): backtraces keep file and line, and the build is much cheaper
# than with full debug info.
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
# The sanitizer build needs neither the tools, the benchmarks nor the QML compiled ahead
# of time (the plain build checks that); line tables are enough for its reports.
ASAN_FLAGS  ?= -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTUVALEK_SANITIZE=ON -DTUVALEK_BUILD_BENCH=OFF \
  -DTUVALEK_BUILD_TOOLS=OFF -DTUVALEK_QML_CACHEGEN=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1

.PHONY: all run test test-sanitize deps configure build bench shots clean uninstall-services

all: build

deps:
	@bash scripts/install-deps.sh

# CMake runs once per build folder and set of flags; after that the build itself runs it
# again whenever a CMakeLists.txt or a sources.cmake changes.
configure: deps
	@if [ ! -f $(BUILD)/build.ninja ] || [ "$$(cat $(BUILD)/.configured-with 2>/dev/null)" != '$(CMAKE_FLAGS)' ]; then \
	  cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null && echo '$(CMAKE_FLAGS)' > $(BUILD)/.configured-with; fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The notification companion is installed for the user first (a systemd user unit and an
# autostart entry); the application starts even when that cannot be done.
run: build
	@bash scripts/install-user-services.sh '$(BUILD)' || true
	$(BUILD)/src/app/tuvalek

# Stops the companion and removes what `make run` installed for it.
uninstall-services:
	@bash scripts/install-user-services.sh --remove

test: build
	@bash scripts/run-tests.sh '$(BUILD)' $(TEST_JOBS) $(TEST_LOAD) $(TEST_HEADROOM)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer (CI runs it too).
# Freed memory is filled with 0xbe (190), up to 64 KiB of each block: a Qt Quick item with
# its private data many times over. AddressSanitizer sees a read of a freed object only in
# instrumented code, not inside Qt's libraries, and left as it was the memory still holds
# the object: such a read goes on with stale but plausible data, and the test falls later,
# at random, or not at all. Filled, the object's pointers lead nowhere and the read fails
# at once, every time. The fill costs a memset at each free; larger blocks (images, caches)
# are filled only up to the limit. The application's own crash reporter would take the
# SIGSEGV of such a read and leave its report in the test's temporary home:
# allow_user_segv_handler=0 keeps AddressSanitizer's handler, which prints where it fell.
# Children (the application started by a test) inherit these options.
SANITIZE_ENV ?= ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:max_free_fill_size=65536:free_fill_byte=190:allow_user_segv_handler=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-sanitize: deps
	@if [ ! -f $(ASAN_BUILD)/build.ninja ] || [ "$$(cat $(ASAN_BUILD)/.configured-with 2>/dev/null)" != '$(ASAN_FLAGS)' ]; then \
	  cmake -S . -B $(ASAN_BUILD) $(ASAN_FLAGS) >/dev/null && echo '$(ASAN_FLAGS)' > $(ASAN_BUILD)/.configured-with; fi
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZE_ENV) bash scripts/run-tests.sh '$(ASAN_BUILD)' $(JOBS) $(TEST_LOAD) $(TEST_HEADROOM)

# Speed and memory figures (not part of the tests), offscreen: no display is needed. Every
# benchmark runs; the target fails at the end if one of them stopped with an error.
bench: build
	@failed=; for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b || failed="$$failed $$b"; done; \
	  if [ -n "$$failed" ]; then echo "failed:$$failed"; exit 1; fi

# Every built screen in the five languages, offscreen, as PNG files in shots/, and again
# on a desktop scaled twice in shots/2x/.
shots: build
	$(BUILD)/tools/shots/tuvalek-shots shots
	$(BUILD)/tools/shots/tuvalek-shots --scale=2 shots/2x

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
