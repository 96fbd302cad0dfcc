/*
 * Unit tests of AdapterClient's request text and reply handling against a FakeAdapter that gives
 * every request the fixture's reply. FakeProcesses reports both the adapter and the CNC process as
 * running, so requests are sent, and ScopedClock fixes local time so timestamps are exact. Members
 * are initialised in declaration order: reply and adapter exist before the client, which is built
 * from processes.Options(adapter). Tests set reply, call one operation, then inspect the last
 * request sent or what was printed.
 */
#include "link/AdapterClient.h"

#include "FakeAdapter.h"
#include "FixedClock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// A client and an adapter answering every request with one settable reply.
class AdapterClientTest : public testing::Test {
protected:
    std::string reply = "{}";
    FakeAdapter adapter {[this](const std::string&) { return reply; }};
    FakeProcesses processes {"KdCloudAdapter.exe", "Corvane.exe"};
    AdapterClient client {processes.Options(adapter)};
    // 09:07:02 plus 45 ms with offset -480 appears as 2024-03-05T09:07:02.0450000+08:00: the
    // fraction has seven digits and the sign of the offset is reversed.
    ScopedClock clock {LocalTime {2024, 3, 5, 9, 7, 2, 45}, -480};

    std::string LastRequest() const
    {
        const auto requests = adapter.requests();
        // An empty string when nothing has been sent.
        return requests.empty() ? std::string() : requests.back();
    }
};

} // namespace

TEST_F(AdapterClientTest, SerialisesCompactlyWithSortedKeysAndRawUtf8)
{
    reply = R"({"ID":"ADAPTER_REP_CONFIG","Items":[{"Value":"open_outernet"}]})";
    client.CLIENT_REQ_CONFIG();
    // Keys are sorted byte-wise, so upper-case ID precedes RequestTimeStamp and AdminAccount comes
    // first, while lower-case keys such as client come after them.
    EXPECT_EQ(LastRequest(),
        R"({"ID":"CLIENT_REQ_CONFIG","RequestTimeStamp":"2024-03-05T09:07:02.0450000+08:00"})");

    client.CLIENT_REQ_READ();
    EXPECT_EQ(LastRequest(),
        R"({"ID":"CLIENT_REQ_READ","Items":[{"key":"uuid"},{"key":"vercode"}],)"
        R"("RequestTimeStamp":"2024-03-05T09:07:02.0450000+08:00"})");

    std::string message;
    int errorno = 0;
    // The non-ASCII account name is written as raw UTF-8, not escaped; uuid is "" because no READ
    // reply has been accepted yet.
    client.CLIENT_REQ_SETBIND("张工", "pw", message, errorno);
    EXPECT_EQ(LastRequest(),
        R"({"AdminAccount":"张工","ID":"CLIENT_REQ_SETBIND","client":"kddevice","password":"pw","uuid":""})");

    client.CLIENT_REQ_PANCLOUDLOCALLIST();
    EXPECT_EQ(LastRequest(), R"({"ID":"CLIENT_REQ_PANCLOUDLOCALLIST","uuid":""})");

    // page and num are sent as text, "1" and "20".
    client.CLIENT_REQ_REPIRELIST(1, 20, "U-7");
    EXPECT_EQ(LastRequest(), R"({"ID":"CLIENT_REQ_REPIRELIST","num":"20","page":"1","uuid":"U-7"})");
}

TEST_F(AdapterClientTest, DeviceIdentityFromOneReplyGoesIntoLaterRequests)
{
    reply = R"({"ID":"ADAPTER_REP_READ","Items":[{"value":"DEV-42"},{"value":"8812"}]})";
    // The first Items value becomes the uuid that the PANSTATE request then carries.
    ASSERT_TRUE(client.CLIENT_REQ_READ());
    reply = R"({"ID":"ADAPTER_REP_PANSTATE","PanState":true,"PanType":"Cloud"})";
    bool state = false;
    std::string type;
    ASSERT_TRUE(client.CLIENT_REQ_PANSTATE(state, type));
    EXPECT_EQ(json::parse(LastRequest())["uuid"], "DEV-42");
}

TEST_F(AdapterClientTest, RepairReportKeysMissingFromTheFormAreSentAsNull)
{
    // extra is not one of the form's keys; the request must hold exactly 18 keys, with the missing
    // ones null and extra dropped.
    const json report = {{"kdclient", "kddevice"}, {"uuid", "U1"}, {"content", "spindle noise"}, {"extra", 1},
        {"attachments",
            json::array({{{"bucketname", "b"}, {"filename", "f"}, {"md5name", "m"}, {"filesize", 3}}})}};
    reply = R"({"ID":"ADAPTER_REP_REPAIR","rid":"R-1"})";
    EXPECT_EQ(client.CLIENT_REQ_REPAIR(report), "R-1");
    const json sent = json::parse(LastRequest());
    EXPECT_EQ(sent.size(), 18u);
    EXPECT_TRUE(sent.at("email").is_null());
    EXPECT_TRUE(sent.at("manufacturingCode").is_null());
    EXPECT_EQ(sent.at("attachments"), report.at("attachments"));
    EXPECT_FALSE(sent.contains("extra"));
}

TEST_F(AdapterClientTest, TextThatIsNotUtf8FailsWithoutSending)
{
    testing::internal::CaptureStdout();
    std::string error = "unchanged";
    // These bytes are not valid UTF-8, so nothing is sent, error is left as it was and a message
    // is printed.
    EXPECT_FALSE(client.CLIENT_REQ_ADDFOLDER("\xB9\xA4\xBE\xDF", "/cnc/prog", error));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(error, "unchanged");
    EXPECT_TRUE(adapter.requests().empty());
    EXPECT_NE(output.find("invalid UTF-8 byte"), std::string::npos);
}

TEST_F(AdapterClientTest, RightIdWithoutItemsCountsAsSuccessAndKeepsTheField)
{
    reply = R"({"ID":"ADAPTER_REP_CONFIG","Items":[{"Value":"open_outernet"}]})";
    ASSERT_TRUE(client.CLIENT_REQ_CONFIG());
    // The right ID without Items counts as success: a type_error is printed and configValue keeps
    // the earlier "open_outernet".
    reply = R"({"ID":"ADAPTER_REP_CONFIG"})";
    testing::internal::CaptureStdout();
    EXPECT_TRUE(client.CLIENT_REQ_CONFIG());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("type_error"), std::string::npos);
    EXPECT_EQ(client.configValue(), "open_outernet");
}

TEST_F(AdapterClientTest, ShortItemsKeepTheFieldsReadBeforeTheGap)
{
    // Only the first of the three Items is present: mtcRunning is read, mtcNumber and opcUaRunning
    // keep 0 and false, and a message is printed.
    reply = R"({"ID":"ADAPTER_REP_MTCANDOPCUASTATUS","Items":[{"value":true}]})";
    testing::internal::CaptureStdout();
    EXPECT_TRUE(client.UI_REQ_MTCANDOPCUASTATUS());
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    EXPECT_TRUE(client.mtcRunning());
    EXPECT_EQ(client.mtcNumber(), 0);
    EXPECT_FALSE(client.opcUaRunning());
}

TEST_F(AdapterClientTest, MalformedReplyIsReportedWithoutQuotingIt)
{
    // The reply is cut off inside a string; the parse_error is printed without the reply's text,
    // and status is -1.
    reply = R"({"ID":"ADAPTER_REP_FASTCODE","status":0,"password":"Sup3rSecret)";
    testing::internal::CaptureStdout();
    const FastCodeResult result = client.ADAPTERUI_REQ_FASTCODE();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result.status, -1);
    EXPECT_NE(output.find("parse_error"), std::string::npos);
    EXPECT_EQ(output.find("Sup3rSecret"), std::string::npos) << output;
}
