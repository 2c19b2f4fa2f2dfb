/*
 * Runs the benchmarks chosen on the command line; arguments that Initialize leaves unrecognised
 * end it with 1.
 */
#include "desktop/Allocator.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    sonarin::desktop::shareOneHeap(); // As the program does.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
