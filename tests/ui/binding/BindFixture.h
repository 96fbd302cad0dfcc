#pragma once

#include "platform/TempDrive.h"
#include "ui/settings/DialogFixture.h"

#include <nlohmann/json.hpp>
#include <string>

// The binding dialogs against a scripted adapter, with drive C: in a fresh
// temporary folder (where the QR pictures go).
class BindFixture : public DialogFixture {
protected:
    // The reply to CLIENT_REQ_READ: the device number and the code.
    void AnswerRead(const nlohmann::json& deviceNo, const nlohmann::json& code)
    {
        Answer("CLIENT_REQ_READ", "ADAPTER_REP_READ",
            {{"Items", {{{"key", "uuid"}, {"value", deviceNo}}, {{"key", "vercode"}, {"value", code}}}}});
    }

    // A bind list reply of `count` accounts in all, holding accounts
    // `first`... of them, `onPage` of them (user names 13900000000 + n).
    static nlohmann::json BindPage(int count, int first, int onPage, const std::string& admin = "13900000000")
    {
        nlohmann::json value = nlohmann::json::array();
        for (int i = first; i < first + onPage; ++i) {
            const std::string user = std::to_string(13900000000LL + i);
            value.push_back({{"accounttype", i % 2 == 0 ? "kdcloud" : "fabrio"}, {"username", user},
                {"names", "用户" + std::to_string(i)}, {"phone", user},
                {"usertype", user == admin ? "admin" : "observer"}, {"company", "Kd"}});
        }
        return {{"result", "success"}, {"allnum", count}, {"kdcloudnum", (count + 1) / 2},
            {"adminuser", {{"username", admin}, {"names", "用户0"}, {"phone", admin}, {"usertype", "admin"}}},
            {"value", value}};
    }

    void AnswerBindList(nlohmann::json reply)
    {
        Answer("CLIENT_REQ_BINDLIST", "ADAPTER_REP_BINDLIST", std::move(reply));
    }

    void AnswerAdmin(const std::string& username)
    {
        Answer("CLIENT_REQ_ADMININFO", "ADAPTER_REP_ADMININFO",
            {{"result", "success"},
                {"adminuser",
                    {{"username", username}, {"names", ""}, {"phone", ""}, {"usertype", "admin"}}}});
    }

    // The reply of a bind operation: success, or failure with `errorno`.
    void AnswerOutcome(const std::string& id, const std::string& replyId, int errorno)
    {
        Answer(id, replyId,
            {{"result", errorno == 0 ? "success" : "fail"}, {"errorno", errorno},
                {"message", "cloud says no"}});
    }

    TempDrive drive;
};
