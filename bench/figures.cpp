#include "bench/figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace {

thread_local std::int64_t allocations = 0;

class FigureTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) fmt::print("{} failed: {}\n", run.benchmark_name(), run.error_message);
            failed |= run.error_occurred;
            for (const auto& [name, counter] : run.counters) {
                fmt::print("{:<40}{:>12.3f}\n", name, counter.value);
                figures[name] = counter.value;
            }
        }
        std::fflush(stdout);
    }

    nlohmann::ordered_json figures = nlohmann::ordered_json::object();
    bool failed = false;
};

}  // namespace

// The C library's own entry points, under the names it keeps for a program that replaces them.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);

extern "C" void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept {
    ++allocations;
    return __libc_realloc(block, size);
}

std::int64_t AllocationCount() {
    return allocations;
}

void RunOnce(benchmark::State& state, void (*measure)(benchmark::State&)) {
    while (state.KeepRunning()) measure(state);
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) times.push_back(Milliseconds(work));
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// Each figure that the budgets name must have been measured, and be no more than its budget.
bool WithinBudgets(const nlohmann::ordered_json& figures, const std::string& budgetsFile) {
    std::ifstream file(budgetsFile);
    if (!file) throw std::runtime_error("can't read " + budgetsFile);
    const nlohmann::json budgets = nlohmann::json::parse(file);
    bool within = true;
    for (const auto& [name, most] : budgets.at("most").items()) {
        const auto figure = figures.find(name);
        if (figure == figures.end()) {
            fmt::print("{} was not measured\n", name);
            within = false;
        } else if (figure->get<double>() > most.get<double>()) {
            fmt::print("{} is {}, over its budget of {}\n", name, figure->get<double>(), most.get<double>());
            within = false;
        }
    }
    return within;
}

/// Takes the library's flags, then an optional file for the figures and `--budgets=FILE`.
// A fault in a benchmark ends the run with its message, which is what a bench run should do.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    // Drawing is measured on the software driver, with the threads that an 8-core machine gives it, so that figures
    // from different machines compare. The environment may still choose otherwise.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    setenv("LP_NUM_THREADS", "8", 0);
    benchmark::Initialize(&argc, argv);
    engine::Log::SetPrintThreshold(engine::LogLevel::Error);
    std::string output;
    std::string budgets;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--budgets=")) {
            budgets = arg.substr(std::string_view("--budgets=").size());
        } else {
            output = arg;
        }
    }
    FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    if (!output.empty()) std::ofstream(output) << table.figures.dump(2) << '\n';
    if (!budgets.empty() && !WithinBudgets(table.figures, budgets)) return 1;
    return table.failed ? 1 : 0;
}
