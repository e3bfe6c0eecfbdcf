# The front door. CMake does the building; see CMakePresets.json.

JOBS ?= $(shell nproc)
BUILD = cmake --build --parallel $(JOBS) --preset
TEST = ctest --parallel $(JOBS) --preset

.PHONY: build run test sanitize fuzz lint format bench clean packages configure

build: configure
	$(BUILD) release

run: configure
	$(BUILD) release --target kelm2
	build/bin/kelm2 $(ARGS)

test: build
	$(TEST) release

sanitize: packages
	cmake --preset sanitize
	$(BUILD) sanitize
	$(TEST) sanitize

# Runs every target, or those in FUZZ_TARGETS, for FUZZ_SECONDS each.
FUZZ_SECONDS ?= 60
fuzz: packages
	cmake --preset fuzz
	$(BUILD) fuzz
	JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_TARGETS)

lint: configure
	JOBS=$(JOBS) scripts/lint.sh

format: packages
	scripts/lint.sh --fix-format

bench: build
	build/bin/kelm2-bench $(ARGS)

# The player's saved files lie beside the program, and stay.
clean:
	[ ! -d build ] || find build -depth ! -path build/bin/savegame.dat ! -path build/bin/prefs.dat \
		\( ! -type d -o -empty \) -delete

packages:
	@scripts/install-packages.sh

configure: packages
	cmake --preset release
