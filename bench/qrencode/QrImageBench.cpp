/*
 * Times CreateQRImage writing a QR bitmap for a 600-byte payload into a fresh temporary folder,
 * and reports bytes per second.
 */
#include "qrencode/QrImage.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A repair payload of 600 bytes, the size the repair window sends, written at
// the repair window's module size.
void BM_CreateQRImage600Bytes(benchmark::State& state)
{
    std::string payload = R"({"uuid":"6f1c2a7e-93b4-4d15-a0e2-5c8d7f3b1e90","problem":")";
    // The text is repeated until it passes 598 bytes, cut to 598, and closed with the two bytes
    // "\"}", giving exactly 600.
    while (payload.size() < 598) {
        payload += "主轴异响 ALM-1024;";
    }
    payload.resize(598);
    payload += "\"}";

    std::string dir = (std::filesystem::temp_directory_path() / "dadovizud-qrbench-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of dir in place and returns null when no folder could be made.
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = dir + "/repair.bmp";
    const int setting = 6;
    for (auto _ : state) {
        if (!CreateQRImage(payload.c_str(), &setting, path.c_str())) {
            state.SkipWithError("CreateQRImage failed");
            break;
        }
    }
    // Bytes counted are iterations times 600.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size()));
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(BM_CreateQRImage600Bytes)->Unit(benchmark::kMillisecond);
