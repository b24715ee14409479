# Wraps CMake: each target installs what is missing, configures, builds and does its job.
JOBS ?= 2
WERROR ?= OFF
CMAKE_FLAGS = -G Ninja -DULMIR_WERROR=$(WERROR)

.PHONY: all deps build run test bench asan soak net-soak install clean fuzz monkey format style

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B build $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	cd build && ./ulmir

test: build
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-release $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DULMIR_TESTS=OFF
	cmake --build build-release -j $(JOBS) --target ulmir_bench ulmir_assets_bench ulmir_window_bench ulmir_network_bench
	build-release/bench/ulmir_bench
	build-release/bench/ulmir_assets_bench
	build-release/bench/ulmir_window_bench
	build-release/bench/ulmir_network_bench

asan: deps
	cmake -S . -B build-asan $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DULMIR_SANITIZE=ON -DULMIR_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# 10,000 computer games over every shipped board under AddressSanitizer, invariants checked
# after every move; the short form runs with the tests (ctest -L soak).
SOAK_GAMES ?= 10000
soak: deps
	cmake -S . -B build-soak $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DULMIR_SANITIZE=ON -DULMIR_TESTS=OFF -DULMIR_BENCH=OFF
	cmake --build build-soak -j $(JOBS) --target ulmir-arena
	scripts/soak build-soak/tools/arena/ulmir-arena $(SOAK_GAMES)

# 200 network games (NET_SOAK_GAMES) through ulmir-server's code under AddressSanitizer, each with
# two to four remote players that drop and come back at random, on every shipped board but the
# 48 x 48 one; every game must end with every player's game equal to the server's. The short form
# runs with the tests (ctest -L soak).
NET_SOAK_GAMES ?= 200
NET_SOAK_SEED ?= 1
net-soak: deps
	cmake -S . -B build-soak $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DULMIR_SANITIZE=ON -DULMIR_TESTS=OFF -DULMIR_BENCH=OFF
	cmake --build build-soak -j $(JOBS) --target ulmir-net-soak
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  build-soak/tools/net_soak/ulmir-net-soak --games $(NET_SOAK_GAMES) --seed $(NET_SOAK_SEED) \
	  $(filter-out data/Boards/plan.ulm,$(wildcard data/Boards/*.ulm))

# Installs the program, its data, a desktop entry and the icon under PREFIX.
PREFIX ?= /usr/local
install: build
	cmake --install build --prefix $(PREFIX)

# libFuzzer targets for the files and the network messages (clang, ASan, UBSan), FUZZ_SECONDS
# each, from the seeds in fuzz/corpus.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B build-fuzz $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DULMIR_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# An impatient user on the real windows (offscreen) under AddressSanitizer for MONKEY_SECONDS, one
# seed after another, each printed first (ULMIR_MONKEY_SEED=N starts from N); the short form runs
# with the tests (ctest -L monkey).
MONKEY_SECONDS ?= 600
monkey: deps
	cmake -S . -B build-monkey $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DULMIR_SANITIZE=ON -DULMIR_BENCH=OFF
	cmake --build build-monkey -j $(JOBS) --target monkey_tests
	cd build-monkey && QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/ui/offscreen-screen.json \
	  ULMIR_MONKEY_SECONDS=$(MONKEY_SECONDS) ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 tests/monkey/monkey_tests --gtest_filter='MonkeyLong.*'

# The house style: `format` applies .clang-format to every C++ file; `style` checks the layout
# and the naming rules of .clang-tidy on every source (CI runs it).
format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

style: build
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
	scripts/check-naming build

clean:
	rm -rf build build-release build-asan build-soak build-fuzz build-monkey
