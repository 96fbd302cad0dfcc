/*
 * Tests BindManageModel, which reads the account list, administrator and cloud replies that arrive
 * through the adapter client. Each test sets up a reply with AnswerBindList, AnswerAdmin or
 * AnswerOutcome, builds a model on adapter.Client() and calls LoadPage, LoadAdmin, Unbind,
 * SetAdmin or LogoutAdmin. It then checks the parsed accounts, the page count, the error number
 * and the failure text. The second constructor argument picks translated Chinese values (true) or
 * the raw English ones (false). Text the model holds is in the local ANSI code page, and requests
 * carry UTF-8.
 */
#include "ui/binding/BindManageModel.h"

#include "BindFixture.h"
#include "platform/TextEncoding.h"
#include "ui/framework/TextRow.h"

#include <climits>

using nlohmann::json;

namespace {

class BindModelTest : public BindFixture { };

} // namespace

// The page count is the ceiling of allnum over 8 rows, and never less than 1; for example, 19
// gives 8 + 8 + 3, so 3 pages. Values that are not numbers, and values below 1, give 1 page.
// Counts at or above INT_MAX give the same 268435456 pages as INT_MAX, since 2147483647 / 8 =
// 268435455.875 rounds up to it, so nothing overflows.
TEST_F(BindModelTest, PageCountFollowsAllnumWithoutOverflow)
{
    struct Case {
        json allnum;
        int pages;
    };
    const Case cases[] = {
        {0, 1},
        {1, 1},
        {8, 1},
        {9, 2},
        {19, 3},
        {-5, 1},
        {INT_MAX, 268435456},
        {INT_MAX - 1, 268435456},
        {4294967295.0, 268435456},
        {1e300, 268435456},
        {"19", 1},
        {nullptr, 1},
        {true, 1},
    };
    for (const Case& c : cases) {
        // The reply starts from a page of 8 records, and only allnum is swapped for each case.
        json reply = BindPage(19, 0, 8);
        reply["allnum"] = c.allnum;
        AnswerBindList(reply);
        // The model is built again for each case, so no page count carries over from the last one.
        BindManageModel model(adapter.Client(), false);
        EXPECT_TRUE(model.LoadPage(1)) << c.allnum;
        EXPECT_EQ(model.PageCount(), c.pages) << c.allnum;
        EXPECT_EQ(model.Accounts().size(), 8u) << "a mistyped count loses nothing else: " << c.allnum;
    }
}

// The same reply is read by two models; only the one built with true translates the account type
// and the roles.
TEST_F(BindModelTest, ReadsRecordsAndTranslatesOnlyInChinese)
{
    AnswerBindList(BindPage(3, 0, 3));
    BindManageModel english(adapter.Client(), false);
    ASSERT_TRUE(english.LoadPage(1));
    ASSERT_EQ(english.Accounts().size(), 3u);
    EXPECT_EQ(english.Accounts()[0].accountType, "kdcloud");
    EXPECT_EQ(english.Accounts()[0].usertype, "admin");
    EXPECT_EQ(english.Accounts()[1].usertype, "observer");
    EXPECT_EQ(english.Accounts()[1].accountType, "fabrio");
    // Names come in as UTF-8 and are held in the ANSI code page.
    EXPECT_EQ(english.Accounts()[2].names, Utf8ToAnsi("用户2"));
    EXPECT_EQ(english.Admin().username, "13900000000");
    EXPECT_TRUE(english.HasAdmin());
    // CloudAccounts comes from the reply's kdcloudnum field, not from counting the records.
    EXPECT_EQ(english.CloudAccounts(), 2);

    BindManageModel chinese(adapter.Client(), true);
    ASSERT_TRUE(chinese.LoadPage(1));
    EXPECT_EQ(chinese.Accounts()[0].accountType, Utf8ToAnsi("铿朵云账号"));
    EXPECT_EQ(chinese.Accounts()[0].usertype, Utf8ToAnsi("管理员"));
    EXPECT_EQ(chinese.Accounts()[1].usertype, Utf8ToAnsi("观察员"));
    // A type with no translation passes through unchanged, even in Chinese.
    EXPECT_EQ(chinese.Accounts()[1].accountType, "fabrio");
}

// A field of the wrong type becomes an empty string, and a record that is not an object is
// dropped, so 3 records give 2 accounts. A textual kdcloudnum counts as 0, and this adminuser
// gives no administrator.
TEST_F(BindModelTest, FieldsOfTheWrongTypeAreSkipped)
{
    json reply = BindPage(3, 0, 3);
    reply["value"][0]["names"] = 42;
    reply["value"][1]["username"] = json::array();
    reply["value"][2] = "not an account";
    reply["kdcloudnum"] = "two";
    reply["adminuser"] = "nobody";
    AnswerBindList(reply);
    BindManageModel model(adapter.Client(), false);
    ASSERT_TRUE(model.LoadPage(1));
    ASSERT_EQ(model.Accounts().size(), 2u);
    EXPECT_EQ(model.Accounts()[0].names, "");
    EXPECT_EQ(model.Accounts()[0].username, "13900000000");
    EXPECT_EQ(model.Accounts()[1].username, "");
    EXPECT_EQ(model.CloudAccounts(), 0);
    EXPECT_FALSE(model.HasAdmin());
}

// A refusal keeps the cloud's errorno when it is an integer, or a float with a whole value. A
// textual errorno, or no reply at all, gives -1. FailureText maps a known number to the cloud's
// own text. Otherwise it falls back to the first text row given, so 7 and -1 both show the
// information failure. The reply's message field never reaches the text.
TEST_F(BindModelTest, FailuresKeepTheCloudErrorOrMinusOne)
{
    struct Case {
        const char* what;
        json reply; // null: no reply
        int errorNo;
        const char* text; // information failure when no reply, else the cloud text
    };
    const Case cases[] = {
        {"refused", {{"result", "fail"}, {"errorno", 1111}, {"message", "no"}}, 1111, "No authority!"},
        {"refused, floating number", {{"result", "fail"}, {"errorno", 22.0}}, 22, "Device ID no find!"},
        {"refused without text", {{"result", "fail"}, {"errorno", 7}}, 7,
            "Connect kdcloud fail\xA3\xACunable to get related information ."},
        {"refused, errorno a text", {{"result", "fail"}, {"errorno", "24"}}, -1,
            "Connect kdcloud fail\xA3\xACunable to get related information ."},
        {"no reply", nullptr, -1, "Connect kdcloud fail\xA3\xACunable to get related information ."},
    };
    for (const Case& c : cases) {
        if (c.reply.is_null()) {
            // Forget drops the canned answer, so the request gets no reply at all.
            adapter.Forget("CLIENT_REQ_BINDLIST");
        } else {
            AnswerBindList(c.reply);
        }
        BindManageModel model(adapter.Client(), false);
        EXPECT_FALSE(model.LoadPage(1)) << c.what;
        EXPECT_EQ(model.ErrorNo(), c.errorNo) << c.what;
        // A failed load leaves the page count at its floor of 1.
        EXPECT_EQ(model.PageCount(), 1) << c.what;
        EXPECT_EQ(model.FailureText(TextRow::KdCloudInfoFailed, TextRow::KdCloudInfoFailed, true), c.text)
            << c.what;
    }
}

// Unbind and SetAdmin convert ANSI arguments back to UTF-8. Unbind sends the administrator that
// LoadAdmin stored as AdminAccount.
TEST_F(BindModelTest, RequestsCarryUtf8AndTheHeldAdministrator)
{
    AnswerAdmin("管理员甲");
    AnswerOutcome("CLIENT_REQ_UNBIND", "ADAPTER_REP_UNBIND", 0);
    AnswerOutcome("CLIENT_REQ_SETBIND", "ADAPTER_REP_SETBIND", 24);
    BindManageModel model(adapter.Client(), true);
    ASSERT_TRUE(model.LoadAdmin());
    EXPECT_EQ(model.Admin().username, Utf8ToAnsi("管理员甲"));
    EXPECT_TRUE(model.Unbind(Utf8ToAnsi("密码1"), "13900000003"));
    const json unbind = Sent("CLIENT_REQ_UNBIND").back();
    EXPECT_EQ(unbind["AdminAccount"], "管理员甲");
    EXPECT_EQ(unbind["password"], "密码1");
    EXPECT_EQ(unbind["account"], "13900000003");

    EXPECT_FALSE(model.SetAdmin(Utf8ToAnsi("账号"), "pw"));
    EXPECT_EQ(model.ErrorNo(), 24);
    // 24 is a known number, so its cloud text wins over the operation-failed row passed as the
    // fallback.
    EXPECT_EQ(model.FailureText(TextRow::KdCloudInfoFailed, TextRow::KdCloudOperationFailed, true),
        "Password error!");
    EXPECT_EQ(Sent("CLIENT_REQ_SETBIND").back()["AdminAccount"], "账号");

    // With the adapter stopped, every request fails with -1. The failed LoadAdmin also clears the
    // administrator held from before.
    adapter.SetAdapterRunning(false);
    EXPECT_FALSE(model.LogoutAdmin("a", "b"));
    EXPECT_EQ(model.ErrorNo(), -1);
    EXPECT_FALSE(model.LoadAdmin());
    EXPECT_FALSE(model.HasAdmin());
}

TEST_F(BindModelTest, NamesThatAreNotUtf8FailTheReplyAsUnreadable)
{
    // A name with a lone continuation byte and a cut three-byte character.
    adapter.ReplyText("CLIENT_REQ_BINDLIST",
        "{\"ID\":\"ADAPTER_REP_BINDLIST\",\"result\":\"success\",\"allnum\":1,\"value\":[{\"username\":"
        "\"a\x80"
        "b\",\"names\":\"\xE4\xB8\"}]}");
    // A single bad name makes the whole reply fail; no accounts from it are kept.
    BindManageModel model(adapter.Client(), false);
    EXPECT_FALSE(model.LoadPage(1));
    EXPECT_EQ(model.ErrorNo(), -1);
    EXPECT_TRUE(model.Accounts().empty());
}
