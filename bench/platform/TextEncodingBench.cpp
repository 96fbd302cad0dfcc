// Speed of the code-page conversions: the start-up converts every text of
// the program's text table (both languages), and every adapter reply's texts
// pass through them.
#include "platform/TextEncoding.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void BM_Utf8ToAnsiChinese(benchmark::State& state)
{
    const std::string text = "设备信息 数据管理 远程协助";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utf8ToAnsi(text));
    }
}
BENCHMARK(BM_Utf8ToAnsiChinese);

void BM_Utf8ToAnsiEnglish(benchmark::State& state)
{
    const std::string text = "Device Info, Data Management, Remote Support";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utf8ToAnsi(text));
    }
}
BENCHMARK(BM_Utf8ToAnsiEnglish);

} // namespace
