/*
 * Checks three things. MaskSecrets returns a copy of a message with its secret values replaced by
 * kMaskedSecret. MaskedLogText turns raw message text into a loggable line. RequestLog writes each
 * request with its reply, or each push, through that masking.
 */
#include "tools/adapter-sim/SecretMask.h"

#include "tools/adapter-sim/RequestLog.h"

#include <gtest/gtest.h>
#include <sstream>

using nlohmann::json;

TEST(SecretMaskTest, PasswordLikeFieldsAreMaskedAtAnyDepth)
{
    // The secret keys come in several spellings and sit in a nested object and in an object inside
    // an array; name and AdminAccount must survive.
    json message = {{"ID", "CLIENT_REQ_SETBIND"}, {"AdminAccount", "13800134000"}, {"password", "hunter2"},
        {"nested", {{"Passwd", "a"}, {"list", {{{"userPwd", "b"}, {"token", "c"}, {"name", "keep"}}}}}}};
    json masked = MaskSecrets(message);
    EXPECT_EQ(masked["password"], kMaskedSecret);
    EXPECT_EQ(masked["nested"]["Passwd"], kMaskedSecret);
    EXPECT_EQ(masked["nested"]["list"][0]["userPwd"], kMaskedSecret);
    EXPECT_EQ(masked["nested"]["list"][0]["token"], kMaskedSecret);
    EXPECT_EQ(masked["nested"]["list"][0]["name"], "keep");
    EXPECT_EQ(masked["AdminAccount"], "13800134000");
    EXPECT_EQ(message["password"], "hunter2") << "the message itself is left alone";
}

TEST(SecretMaskTest, VerificationCodeAndSupportPasswordAreMasked)
{
    // Here the secret is picked by the item's key value, not by a field name: only the vercode
    // item loses its value.
    json read = {{"ID", "ADAPTER_REP_READ"},
        {"Items", {{{"key", "uuid"}, {"value", "d4f7"}}, {{"key", "vercode"}, {"value", "123456"}}}}};
    json maskedRead = MaskSecrets(read);
    EXPECT_EQ(maskedRead["Items"][0]["value"], "d4f7");
    EXPECT_EQ(maskedRead["Items"][1]["value"], kMaskedSecret);

    // In this reply the top-level key field is masked while fastcode stays readable.
    json fastCode
        = {{"ID", "ADAPTER_REP_FASTCODE"}, {"key", "4711"}, {"fastcode", "k123456789"}, {"status", 1}};
    json maskedCode = MaskSecrets(fastCode);
    EXPECT_EQ(maskedCode["key"], kMaskedSecret);
    EXPECT_EQ(maskedCode["fastcode"], "k123456789");

    // Chart items use "key" for state names: nothing secret there.
    json chart = {{"ID", "ADAPTER_REP_CHARTDATA"}, {"PieItems", {{{"key", "Running"}, {"value", "3600"}}}}};
    EXPECT_EQ(MaskSecrets(chart), chart);
}

TEST(SecretMaskTest, TextThatIsNotJsonIsNotEchoed)
{
    // Unterminated JSON cannot be masked field by field, so only its length is logged, 21
    // characters here.
    std::string text = R"({"password":"hunter2")";
    std::string logged = MaskedLogText(text);
    EXPECT_EQ(logged.find("hunter2"), std::string::npos);
    EXPECT_NE(logged.find(std::to_string(text.size())), std::string::npos);
    EXPECT_EQ(MaskedLogText(""), "<empty>");
}

TEST(RequestLogTest, OneMaskedLinePerExchange)
{
    std::ostringstream out;
    RequestLog log(out);
    // Exchange takes the request, the reply and a note; Push takes the notice, the answer and a
    // note.
    log.Exchange(R"({"ID":"ADAPTERUI_REQ_UPDATEFASTCODE","password":"4711"})",
        R"({"ID":"ADAPTERUI_REP_UPDATEFASTCODE","result":0})", "");
    log.Push(R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"plugin_started","password":"4711"})", "", "no answer");
    log.Exchange(R"({"ID":"CLIENT_REQ_CONFIG"})", R"({"ID":"ADAPTER_REP_CONFIG"})", "dropped");
    std::string text = out.str();
    // Three calls give three lines, and the password 4711 appears in none of them.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(text.find("4711"), std::string::npos);
    EXPECT_NE(text.find("REQ {\"ID\":\"ADAPTERUI_REQ_UPDATEFASTCODE\""), std::string::npos);
    EXPECT_NE(text.find("REP {\"ID\":\"ADAPTERUI_REP_UPDATEFASTCODE\",\"result\":0}"), std::string::npos);
    // Notes are written in square brackets.
    EXPECT_NE(text.find("[no answer]"), std::string::npos);
    EXPECT_NE(text.find("[dropped]"), std::string::npos);
}
