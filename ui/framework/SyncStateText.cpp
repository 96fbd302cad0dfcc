/*
 * Maps a sync state number to its name through a table built once from kNames; a state outside
 * 0..6 returns a shared empty string instead.
 */
#include "ui/framework/SyncStateText.h"

#include "ui/framework/BilingualTexts.h"

#include <array>

namespace {

constexpr int kStates = 7;

// Indexed by state.
constexpr std::array<BilingualSource, kStates> kNames = {{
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
    static const BilingualTexts names(kNames);
    static const std::string unknown;
    // For example, state 7 or -1 ends here, so Get is never called with an index past kNames.
    if (state < 0 || state >= kStates) {
        return unknown;
    }
    return names.Get(static_cast<std::size_t>(state), english);
}
