// The one main() of the benchmark binary (every bench/*.cpp is linked into it).
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
