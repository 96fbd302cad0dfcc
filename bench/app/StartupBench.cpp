// From the start of a process to its first painted window: the program (with
// the stand-in adapter answering) against the smallest Qt Widgets window
// program, started alternately in the same run. Counters: both times in
// milliseconds, their ratio, and the program's peak resident memory.
#include "ChildProgram.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPaintTimeout = 30s;

// A private lock folder and data drives, so that the measured processes meet
// neither the operator's program nor each other's leftovers, and the
// stand-in adapter they talk to.
class Sandbox {
public:
    Sandbox()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dadovizud-bench-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(m_root / "c");
        std::filesystem::create_directories(m_root / "d");
    }
    ~Sandbox()
    {
        m_adapter.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // The environment of the measured programs: offscreen unless this run
    // names a platform (QT_QPA_PLATFORM=xcb under Xvfb, for example).
    std::vector<std::string> Environment() const
    {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        return EnvironmentWith({
            "QT_QPA_PLATFORM=" + std::string(platform && *platform ? platform : "offscreen"),
            "DADOVIZUD_LOCK_DIR=" + m_root.string(),
            "DADOVIZUD_DRIVE_C=" + (m_root / "c").string(),
            "DADOVIZUD_DRIVE_D=" + (m_root / "d").string(),
            "DADOVIZUD_STARTUP_REPORT=1",
            "DADOVIZUD_SCREENSHOT_DIR=",
        });
    }

    // Starts the stand-in adapter on its fixed ports, logging to a file of
    // the sandbox. Returns false, with the benchmark marked as failed, when
    // it does not serve within five seconds (the ports are taken).
    bool StartAdapter(benchmark::State& state)
    {
        const std::filesystem::path log = m_root / "adapter.log";
        m_adapter = std::make_unique<ChildProgram>(
            DADOVIZUD_ADAPTER, std::vector<std::string> {"--log-file", log.string()}, Environment());
        for (const auto end = Clock::now() + 5s; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
            std::ifstream file(log);
            std::stringstream text;
            text << file.rdbuf();
            if (text.str().find("NOTE serving") != std::string::npos) {
                return true;
            }
        }
        state.SkipWithError("the stand-in adapter does not serve (are ports 9026/9029 taken?)");
        return false;
    }

private:
    std::filesystem::path m_root;
    std::unique_ptr<ChildProgram> m_adapter;
};

struct FirstPaint {
    double seconds = 0;
    long peakKb = 0;
};

// Starts program, waits for its "painted" line and ends it. Returns nothing
// when it did not paint in time.
std::optional<FirstPaint> MeasureFirstPaint(const char* program, const Sandbox& sandbox)
{
    const auto environment = sandbox.Environment();
    const auto start = Clock::now();
    ChildProgram child(program, {}, environment);
    if (!child.WaitForLine("painted", kPaintTimeout)) {
        return std::nullopt;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return FirstPaint {seconds, child.PeakResidentKb()};
}

void BM_StartToFirstPaint(benchmark::State& state)
{
    Sandbox sandbox;
    if (!sandbox.StartAdapter(state)) {
        return;
    }
    double programTotal = 0;
    double minimalTotal = 0;
    long programPeakKb = 0;
    long minimalPeakKb = 0;
    for (auto _ : state) {
        const auto minimal = MeasureFirstPaint(DADOVIZUD_MINIMAL_WINDOW, sandbox);
        const auto program = MeasureFirstPaint(DADOVIZUD_PROGRAM, sandbox);
        if (!minimal || !program) {
            state.SkipWithError("a window was not painted in time");
            return;
        }
        state.SetIterationTime(program->seconds);
        programTotal += program->seconds;
        minimalTotal += minimal->seconds;
        programPeakKb = std::max(programPeakKb, program->peakKb);
        minimalPeakKb = std::max(minimalPeakKb, minimal->peakKb);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["program_ms"] = 1000 * programTotal / runs;
    state.counters["minimal_ms"] = 1000 * minimalTotal / runs;
    state.counters["ratio"] = programTotal / minimalTotal;
    state.counters["program_peak_MB"] = static_cast<double>(programPeakKb) / 1024;
    state.counters["minimal_peak_MB"] = static_cast<double>(minimalPeakKb) / 1024;
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The program's peak memory once it has also run its first status tick
// (five seconds after the start), which fills the main window from the
// adapter's replies.
void BM_PeakMemoryThroughFirstStatusTick(benchmark::State& state)
{
    Sandbox sandbox;
    if (!sandbox.StartAdapter(state)) {
        return;
    }
    long peakKb = 0;
    for (auto _ : state) {
        ChildProgram program(DADOVIZUD_PROGRAM, {}, sandbox.Environment());
        if (!program.WaitForLine("painted", kPaintTimeout)) {
            state.SkipWithError("the main window was not painted in time");
            return;
        }
        std::this_thread::sleep_for(6500ms);
        peakKb = std::max(peakKb, program.PeakResidentKb());
    }
    state.counters["program_peak_MB"] = static_cast<double>(peakKb) / 1024;
}
BENCHMARK(BM_PeakMemoryThroughFirstStatusTick)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
