# Thin wrapper over the CMake presets. `make run` and `make test` install what is missing first.
JOBS ?= $(shell nproc)
SAVE ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/vivakor

.PHONY: deps run test bench fuzz soak clean release asan

deps:
	@scripts/install-deps

release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

run: release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  build/release/vivakor --data data --save "$(SAVE)"; \
	else \
	  echo "No display: running the main-road tour offscreen."; \
	  build/release/vivakor --headless --data data --fresh-save build/release/run-save \
	    --script tools/tours/main-road.txt --shots build/release/shots && \
	  echo "Screenshots in build/release/shots"; \
	fi

test: release asan
	ctest --preset release
	ctest --preset asan

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	build/bench/vivakor_bench

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@for f in build/fuzz/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; \
	  echo "== $$f"; mkdir -p build/fuzz/corpus/$$(basename $$f); \
	  $$f -max_total_time=$${FUZZ_SECONDS:-10} build/fuzz/corpus/$$(basename $$f) fuzz/corpus/$$(basename $$f) 2>&1 | tail -2 || exit 1; \
	done

soak: asan
	VIVAKOR_SOAK=1 build/asan/tests/test_quality --gtest_filter='*Monkey*'

clean:
	rm -rf build
