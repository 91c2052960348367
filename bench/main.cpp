/*
 * Runs the chosen benchmarks and turns the outcome of their reported figures into the exit code.
 */
#include <benchmark/benchmark.h>

#include "bench/Figures.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    return bench::PrintFigures() ? 0 : 1;
}
