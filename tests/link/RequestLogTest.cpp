/*
 * Checks the one-line text RequestLog::Line makes for a request. Each case pairs a request ID and
 * its fields with an outcome and a kind, and gives the exact line expected; an empty string means
 * nothing is logged.
 */
#include "link/RequestLog.h"

#include <gtest/gtest.h>

using nlohmann::json;
using Outcome = RequestLog::Outcome;

TEST(RequestLogTest, KeepsSettingChangesAndOperatorFailuresWithoutSecrets)
{
    struct Case {
        const char* id;
        json fields;
        Outcome outcome;
        AdapterRequestKind kind;
        std::string expected;
    };
    const AdapterRequestKind op = AdapterRequestKind::Operator;
    const AdapterRequestKind probe = AdapterRequestKind::Probe;
    // Answered operator requests that change a setting print their fields without ID and
    // RequestTimeStamp, and a password value is masked. Reads such as GETIP, or BACKUP with MODE
    // READ, log nothing. Failures name their cause, and a failed probe stays silent.
    const Case cases[] = {
        {"CLIENT_REQ_SETIP", {{"Content", "10.0.0.9"}, {"ID", "CLIENT_REQ_SETIP"}, {"RequestTimeStamp", "x"}},
            Outcome::Answered, op, "setting change answered: CLIENT_REQ_SETIP Content=10.0.0.9"},
        {"CLIENT_REQ_SETINTERVAL", {{"Content", 30}}, Outcome::Answered, op,
            "setting change answered: CLIENT_REQ_SETINTERVAL Content=30"},
        {"ADAPTERUI_REQ_UPDATEFASTCODE", {{"password", "4711"}}, Outcome::Answered, op,
            "setting change answered: ADAPTERUI_REQ_UPDATEFASTCODE password=****"},
        {"CLIENT_REQ_BACKUP", {{"MODE", "CHANGE"}, {"MODE_NOW", "OPEN"}}, Outcome::Answered, op,
            "setting change answered: CLIENT_REQ_BACKUP MODE=CHANGE MODE_NOW=OPEN"},
        {"CLIENT_REQ_BACKUP", {{"MODE", "READ"}, {"MODE_NOW", ""}}, Outcome::Answered, op, ""},
        {"CLIENT_REQ_GETIP", json::object(), Outcome::Answered, op, ""},
        {"CLIENT_REQ_SETBIND", {{"password", "pw"}}, Outcome::NoReply, op,
            "request failed: CLIENT_REQ_SETBIND: no reply from the adapter"},
        {"CLIENT_REQ_SYNCNOW", json::object(), Outcome::NotRunning, op,
            "request failed: CLIENT_REQ_SYNCNOW: the adapter does not run"},
        {"CLIENT_REQ_INITMODE", json::object(), Outcome::NoReply, probe, ""},
    };
    for (const Case& c : cases) {
        // Streaming c.id names the failing case, since two cases share an ID.
        EXPECT_EQ(RequestLog::Line(c.id, c.fields, c.outcome, c.kind), c.expected) << c.id;
    }
}
