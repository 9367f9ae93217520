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
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/bench/vivakor_bench \
	  --benchmark_out=build/bench/results.json --benchmark_out_format=json
	build/bench/bench_report build/bench/results.json bench/results.md

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target fuzzers
	@mkdir -p build/fuzz/artifacts; \
	for f in build/fuzz/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; n=$$(basename $$f); \
	  echo "== $$n"; mkdir -p build/fuzz/corpus/$$n fuzz/corpus/$$n; \
	  if ! $$f -max_total_time=$${FUZZ_SECONDS:-10} -artifact_prefix=build/fuzz/artifacts/$$n- \
	      build/fuzz/corpus/$$n fuzz/corpus/$$n >build/fuzz/$$n.log 2>&1; then \
	    tail -40 build/fuzz/$$n.log; echo "$$n failed; crash inputs in build/fuzz/artifacts"; exit 1; \
	  fi; \
	  tail -1 build/fuzz/$$n.log; \
	done

soak: asan
	VIVAKOR_SOAK=1 build/asan/tests/test_quality --gtest_filter='*Monkey*'

clean:
	rm -rf build
