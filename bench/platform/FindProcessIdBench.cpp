#include "platform/FindProcessId.h"

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <string>
#include <unistd.h>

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

// The file name of this benchmark's own executable: a process that runs.
std::string OwnExecutableName()
{
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string_view path(self, length > 0 ? static_cast<size_t>(length) : 0);
    return std::string(path.substr(path.rfind('/') + 1));
}

// A name that does not run: every process is looked at.
void BM_FindProcessIdAbsent(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindProcessId("KdCloudAdapterAbsent.exe"));
    }
    state.counters["processes"] = CountProcesses();
}
BENCHMARK(BM_FindProcessIdAbsent)->Unit(benchmark::kMicrosecond);

// A name that runs (this benchmark itself), as when the adapter runs and is
// asked for again and again.
void BM_FindProcessIdRunning(benchmark::State& state)
{
    const std::string name = OwnExecutableName();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindProcessId(name));
    }
    state.counters["processes"] = CountProcesses();
}
BENCHMARK(BM_FindProcessIdRunning)->Unit(benchmark::kMicrosecond);

// The adapter test of every request: the alias (absent) or the adapter's own
// name (running), answered in one look.
void BM_FindAnyProcessIdOneRunning(benchmark::State& state)
{
    const std::string name = OwnExecutableName();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindAnyProcessId({"ZuZorodidAbsent.exe", name}));
    }
}
BENCHMARK(BM_FindAnyProcessIdOneRunning)->Unit(benchmark::kMicrosecond);

} // namespace
