# The front door. CMake does the building; see CMakePresets.json.

JOBS ?= $(shell nproc)
BUILD = cmake --build --parallel $(JOBS) --preset
TEST = ctest --parallel $(JOBS) --preset

.PHONY: build run test sanitize lint format bench clean packages configure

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

lint: configure
	JOBS=$(JOBS) scripts/lint.sh

format: packages
	scripts/lint.sh --fix-format

bench: build
	build/bin/kelm2-bench $(ARGS)

clean:
	rm -rf build

packages:
	@scripts/install-packages.sh

configure: packages
	cmake --preset release
