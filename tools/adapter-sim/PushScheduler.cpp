/*
 * Rotates through five notice kinds at a fixed interval: steps 0 and 3 send an announcement, 1 the
 * support session state, 2 a successful download result and 4 a failed one. Tick is polled with
 * the current time and catches up on intervals it missed.
 */
#include "tools/adapter-sim/PushScheduler.h"

#include "tools/adapter-sim/AdapterState.h"
#include "tools/adapter-sim/Notices.h"
#include "tools/adapter-sim/PushQueue.h"

#include <array>

namespace {

constexpr std::array<const char*, 4> kDownloads
    = {"O1234.nc", "刀具表.xlsx", "Fixture_B2.pdf", "O5001 五轴.nc"};

} // namespace

PushScheduler::PushScheduler(std::chrono::milliseconds interval, TimePoint start)
    : interval_(interval)
    , next_(start + interval)
{
}

size_t PushScheduler::Tick(TimePoint now, const AdapterState& state, PushQueue& queue)
{
    size_t queued = 0;
    // Catch-up is capped at one round per call: with a 1 s interval and a 12 s gap, five notices
    // are queued and the check below moves next_ forward.
    while (now >= next_ && queued < kRoundLength) {
        switch (step_ % kRoundLength) {
        case 0:
        case 3:
            queue.Push(Notices::Announcement(announcement_++));
            break;
        case 1:
            queue.Push(Notices::SessionState(state.support.Status(now)));
            break;
        case 2:
            // Steps 2 and 4 share download_, so successive results walk the file list whatever
            // their outcome.
            queue.Push(Notices::DownloadResult(kDownloads[download_++ % kDownloads.size()], true));
            break;
        case 4:
            queue.Push(Notices::DownloadResult(kDownloads[download_++ % kDownloads.size()], false));
            break;
        }
        ++step_;
        ++queued;
        next_ += interval_;
    }
    // After a capped catch-up, the schedule restarts one interval from now instead of firing the
    // rest of the backlog on later ticks.
    if (now >= next_) {
        next_ = now + interval_;
    }
    return queued;
}
