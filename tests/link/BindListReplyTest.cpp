/*
 * Exercises BindListReply::Parse, which turns a bind-list reply JSON string into counts, an
 * administrator record and a list of entries. The second argument chooses whether roles and
 * account types get Chinese display text. Expected strings pass through Utf8ToAnsi, so parsed text
 * is held in the ANSI code page, not UTF-8. The tests also fix which fields keep their defaults
 * when the reply reports failure or carries mistyped values, and they capture stdout to check
 * which problems get printed.
 */
#include "link/BindListReply.h"

#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

TEST(BindListReply, ReadsCountsAdministratorAndEntriesInAnsi)
{
    // The second entry has an account type with no label and a numeric company; both are expected
    // to come out as empty strings without stopping the parse.
    const BindListReply reply = BindListReply::Parse(R"({"ID":"ADAPTER_REP_BINDLIST","result":"success",
        "allnum":2,"kdcloudnum":1,
        "adminuser":{"username":"13800000000","names":"王工","phone":"138","usertype":"admin"},
        "value":[{"accounttype":"kdcloud","username":"u1","names":"李四","phone":"139","usertype":"observer","company":"铿朵"},
                 {"accounttype":"wechat","username":"u2","usertype":"admin","company":7}]})",
        true);
    EXPECT_EQ(reply.result, "success");
    // errorno keeps -1 when the reply has no such key.
    EXPECT_EQ(reply.errorno, -1);
    EXPECT_EQ(reply.allnum, 2);
    EXPECT_EQ(reply.kdcloudnum, 1);
    EXPECT_EQ(reply.admin.names, Utf8ToAnsi("王工"));
    EXPECT_EQ(reply.admin.usertype, "admin");
    ASSERT_EQ(reply.entries.size(), 2u);
    EXPECT_EQ(reply.entries[0].accountTypeText, Utf8ToAnsi("铿朵云账号"));
    EXPECT_EQ(reply.entries[0].names, Utf8ToAnsi("李四"));
    EXPECT_EQ(reply.entries[0].usertype, Utf8ToAnsi("观察员"));
    EXPECT_EQ(reply.entries[0].company, Utf8ToAnsi("铿朵"));
    // Only the kdcloud account type gets a Chinese label; wechat gives an empty string.
    EXPECT_EQ(reply.entries[1].accountTypeText, "");
    EXPECT_EQ(reply.entries[1].usertype, Utf8ToAnsi("管理员"));
    EXPECT_EQ(reply.entries[1].company, "");
}

TEST(BindListReply, RolesStayInEnglishWithoutChineseDisplay)
{
    const BindListReply reply
        = BindListReply::Parse(R"({"value":[{"usertype":"observer"},{"usertype":"admin"}]})", false);
    ASSERT_EQ(reply.entries.size(), 2u);
    EXPECT_EQ(reply.entries[0].usertype, "observer");
    EXPECT_EQ(reply.entries[1].usertype, "admin");
}

TEST(BindListReply, FailStopsAfterTheErrorFields)
{
    // With result "fail", the later allnum and value keys are expected to stay at 0 and empty. The
    // value 1011.0 is accepted as an integer because it has no fractional part.
    const BindListReply reply = BindListReply::Parse(
        R"({"result":"fail","errorno":1011.0,"message":"no right","allnum":3,"value":[{"username":"u"}]})",
        true);
    EXPECT_EQ(reply.result, "fail");
    EXPECT_EQ(reply.errorno, 1011);
    EXPECT_EQ(reply.message, "no right");
    EXPECT_EQ(reply.allnum, 0);
    EXPECT_TRUE(reply.entries.empty());
}

TEST(BindListReply, AdministratorReplyWithoutCountsStillGivesTheAdministrator)
{
    const BindListReply reply
        = BindListReply::Parse(R"({"result":"success","adminuser":{"username":"boss","phone":"1"}})", true);
    EXPECT_EQ(reply.admin.username, "boss");
    EXPECT_EQ(reply.admin.phone, "1");
}

TEST(BindListReply, MistypedCountStopsReadingAndIsReported)
{
    // Each value is wrong for an integer count: a string, a bool and a non-integral number. Each
    // must print type_error and keep the result already read, while kdcloudnum and entries stay
    // empty, so reading stops at the first bad field.
    for (const char* count : {R"("2")", "true", "false", "2.5"}) {
        testing::internal::CaptureStdout();
        const BindListReply reply = BindListReply::Parse(
            std::string(R"({"result":"success","kdcloudnum":)") + count + R"(,"value":[{"username":"u"}]})",
            true);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("type_error"), std::string::npos) << count;
        EXPECT_EQ(reply.result, "success") << count;
        EXPECT_EQ(reply.kdcloudnum, 0) << count;
        EXPECT_TRUE(reply.entries.empty()) << count;
    }
}

TEST(BindListReply, ErrorNumberOfAnotherTypeIsLeftOut)
{
    // Unlike the counts, an errorno of the wrong type is skipped quietly. Nothing is printed, -1
    // is kept and the message after it is still read.
    for (const char* errorno : {R"("1011")", "true", "1011.5"}) {
        testing::internal::CaptureStdout();
        const BindListReply reply = BindListReply::Parse(
            std::string(R"({"result":"fail","message":"no right","errorno":)") + errorno + "}", true);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << errorno;
        EXPECT_EQ(reply.errorno, -1) << errorno;
        EXPECT_EQ(reply.message, "no right") << errorno;
    }
}

TEST(BindListReply, NumbersBeyondThirtyTwoBitsAreReportedNotConverted)
{
    testing::internal::CaptureStdout();
    // 10199999991 is larger than INT_MAX (2147483647), so it is reported with "does not fit"
    // instead of wrapping. errorno stays -1 while result is kept.
    const BindListReply reply
        = BindListReply::Parse(R"({"result":"fail","errorno":10199999991.0,"message":"no right"})", true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("does not fit"), std::string::npos);
    EXPECT_EQ(reply.result, "fail");
    EXPECT_EQ(reply.errorno, -1);
}
