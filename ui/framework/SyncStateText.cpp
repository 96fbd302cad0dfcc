#include "ui/framework/SyncStateText.h"

#include "platform/TextEncoding.h"

#include <array>

namespace {

constexpr int kStates = 7;

struct StateName {
    const char* english;
    const char* chinese;
};

// Indexed by state.
constexpr std::array<StateName, kStates> kNames = {{
    {"SyncDisable", "未同步"},
    {"SyncWait", "等待同步"},
    {"SyncInit", "同步开始"},
    {"SyncIng", "同步中"},
    {"SyncDown", "同步完成"},
    {"SyncError", "同步错误"},
    {"SyncUnknown", "同步未知"},
}};

} // namespace

const std::string& SyncStateName(int state, bool english)
{
    // Converted once; indexed by state and then by language (0 Chinese,
    // 1 English).
    static const auto ansi = [] {
        std::array<std::array<std::string, 2>, kStates> converted;
        for (int i = 0; i < kStates; ++i) {
            converted[i] = {Utf8ToAnsi(kNames[i].chinese), Utf8ToAnsi(kNames[i].english)};
        }
        return converted;
    }();
    static const std::string unknown;
    if (state < 0 || state >= kStates) {
        return unknown;
    }
    return ansi[state][english ? 1 : 0];
}
