// From the start of a process to its first painted window: the program (with
// the stand-in adapter answering) against the smallest Qt Widgets window
// program, started in turn in the same run. Counters: the median times in
// milliseconds, their ratios, and the peak resident memory. The yardstick is
// measured twice: a plain window ("minimal") and one that also draws a line
// of text ("minimal_text"), which shows the share of the font set-up that
// every window with text pays.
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
std::optional<FirstPaint> MeasureFirstPaint(
    const char* program, const Sandbox& sandbox, const std::vector<std::string>& args = {})
{
    const auto environment = sandbox.Environment();
    const auto start = Clock::now();
    ChildProgram child(program, args, environment);
    if (!child.WaitForLine("painted", kPaintTimeout)) {
        return std::nullopt;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return FirstPaint {seconds, child.PeakResidentKb()};
}

// One program measured by BM_StartToFirstPaint.
struct Contender {
    std::string name;
    const char* program;
    std::vector<std::string> args;
    std::vector<double> seconds;
    long peakKb = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Medians, as other work on the machine makes single starts slow now and
// then; with fewer than about forty starts each, the ratio of two medians
// still moves by a tenth from one run to the next. The contenders take turns
// at going first.
void BM_StartToFirstPaint(benchmark::State& state)
{
    Sandbox sandbox;
    if (!sandbox.StartAdapter(state)) {
        return;
    }
    Contender contenders[] = {
        {"program", DADOVIZUD_PROGRAM, {}},
        {"minimal", DADOVIZUD_MINIMAL_WINDOW, {}},
        {"minimal_text", DADOVIZUD_MINIMAL_WINDOW, {"--text"}},
    };
    size_t turn = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < std::size(contenders); ++i) {
            Contender& contender = contenders[(turn + i) % std::size(contenders)];
            const auto paint = MeasureFirstPaint(contender.program, sandbox, contender.args);
            if (!paint) {
                state.SkipWithError((contender.name + " was not painted in time").c_str());
                return;
            }
            contender.seconds.push_back(paint->seconds);
            contender.peakKb = std::max(contender.peakKb, paint->peakKb);
        }
        ++turn;
        state.SetIterationTime(contenders[0].seconds.back());
    }
    for (const Contender& contender : contenders) {
        state.counters[contender.name + "_ms"] = 1000 * Median(contender.seconds);
        state.counters[contender.name + "_peak_MB"] = static_cast<double>(contender.peakKb) / 1024;
    }
    state.counters["ratio"] = Median(contenders[0].seconds) / Median(contenders[1].seconds);
    state.counters["ratio_text"] = Median(contenders[0].seconds) / Median(contenders[2].seconds);
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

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
