#include "platform/FindProcessId.h"

#include <benchmark/benchmark.h>
#include <dirent.h>

namespace {

int CountProcesses()
{
    int count = 0;
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* entry = ::readdir(proc)) {
            count += entry->d_name[0] >= '1' && entry->d_name[0] <= '9';
        }
        ::closedir(proc);
    }
    return count;
}

// The status tick looks for names that usually do not run, which means a
// full scan of every process.
void BM_FindProcessIdFullScan(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindProcessId("KdCloudAdapterAbsent.exe"));
    }
    state.counters["processes"] = CountProcesses();
}
BENCHMARK(BM_FindProcessIdFullScan)->Unit(benchmark::kMicrosecond);

} // namespace
