#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

/// Declares a benchmark that runs once and reports through `state.counters["name"]`. Each counter is one figure.
#define FIGURES(name)                                      \
    static void name(benchmark::State& state);             \
    BENCHMARK_CAPTURE(RunOnce, name, name)->Iterations(1); \
    static void name(benchmark::State& state)

void RunOnce(benchmark::State& state, void (*measure)(benchmark::State&));

double Milliseconds(const std::function<void()>& work);
double MedianMilliseconds(int runs, const std::function<void()>& work);

/// How often the calling thread has asked the heap for memory so far, libraries included.
std::int64_t AllocationCount();
