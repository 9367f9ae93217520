// The benchmark program: the screens' benchmarks depend on what the app registers, so they are
// added at run time before the rest run.
#include <benchmark/benchmark.h>

#include "bench_screens.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerScreenBenchmarks();
  registerListBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
