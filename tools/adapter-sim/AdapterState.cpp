/*
 * Sets up the adapter's remembered state and derives its binding codes and sample count from a
 * counter and the time source.
 */
#include "tools/adapter-sim/AdapterState.h"

#include "tools/adapter-sim/SimOptions.h"

#include <cstdio>
#include <functional>

// Members start in declaration order: repairs, drive and support call now before it moves into
// now_, and mtcSince_, declared after now_, can call it.
AdapterState::AdapterState(const SimOptions& options, TimeSource now)
    : uuid(options.uuid)
    , model(options.model)
    , language(options.language)
    , alarms({"EX1021 X轴正向硬限位", "PS0010 程序号不存在", "SV0401 V-READY OFF",
          "OT0506 +Z overtravel (soft 1)", "SP9012 主轴过热报警", "EX2003 Tool life expired T12"})
    , binds(options.cloudPassword)
    , repairs(now())
    , drive(now())
    , support(options.seed, now())
    , now_(std::move(now))
    , mtcSince_(now_())
{
}

std::string AdapterState::NextVerificationCode()
{
    ++codesIssued_;
    // The remainder after dividing the hash by 1000000 is zero-padded to six digits: 4271 prints
    // as "004271".
    auto code = std::hash<std::string> {}(uuid + "#" + std::to_string(codesIssued_)) % 1000000;
    char text[8];
    std::snprintf(text, sizeof text, "%06u", static_cast<unsigned>(code));
    return text;
}

int AdapterState::MtcNumber() const
{
    if (!mtcRunning) {
        return 0;
    }
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(Now() - mtcSince_).count());
}

void AdapterState::SetMtcRunning(bool run)
{
    // The start time resets only when the switch goes from off to on, so switching on while
    // already on keeps the count.
    if (run && !mtcRunning) {
        mtcSince_ = Now();
    }
    mtcRunning = run;
}
