#pragma once

#include "../settings/DialogFixture.h"
#include "platform/qt/ScriptedDesktop.h"
#include "toolkit/WinApi.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

// Drive windows drawn from the program's own skins against a scripted
// adapter and a scripted desktop, on the test's clock.
class DriveFixture : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        SetDesktop(desktop);
    }

    void TearDown() override
    {
        SetDesktop(nullptr);
        DialogFixture::TearDown();
    }

    // A folder element as the adapter lists it; `name` is UTF-8.
    static nlohmann::json Folder(const std::string& name, int state = 4)
    {
        return {{"RepoId", "id-" + name}, {"RepoName", name}, {"WorkTree", "D:\\NC\\" + name},
            {"AutoSync", true}, {"SyncLocal", true}, {"SyncState", state}, {"SyncError", ""},
            {"RepoSize", "1.5 MB"}, {"RepoPermission", "rw"}};
    }

    // The adapter lists `count` folders named F0, F1 ...
    void ListFolders(int count)
    {
        nlohmann::json items = nlohmann::json::array();
        for (int i = 0; i < count; ++i) {
            items.push_back(Folder("F" + std::to_string(i)));
        }
        Answer("CLIENT_REQ_PANCLOUDLOCALLIST", "ADAPTER_REP_PANCLOUDLOCALLIST", {{"Items", items}});
    }

    // The drive's state, space and log as a running adapter gives them.
    void DriveOn(bool on = true)
    {
        Answer("CLIENT_REQ_PANSTATE", "ADAPTER_REP_PANSTATE", {{"PanState", on}, {"PanType", "Cloud"}});
        Answer(
            "CLIENT_REQ_PANACCOUNTINFO", "ADAPTER_REP_PANACCOUNTINFO", {{"total", 5999999}, {"usage", 1234}});
        Answer("CLIENT_REQ_SYNCSTATE", "ADAPTER_REP_SYNCSTATE", {{"state", true}});
        Log({"first", "second", "third", "fourth", "fifth"});
    }

    void Log(const std::vector<std::string>& lines)
    {
        nlohmann::json items = nlohmann::json::array();
        for (const std::string& line : lines) {
            items.push_back({{"info", line}});
        }
        Answer("CLIENT_REQ_PANLOG", "ADAPTER_REP_PANLOG", {{"Items", items}});
    }

    void Online(bool connected)
    {
        Answer("CLIENT_REQ_INITMODE", "ADAPTER_REP_INITMODE",
            {{"Items", {{{"Value", "ALL"}}}}, {"Connect", connected}});
    }

    // Fires a window's timer.
    static void Tick(DuiLib::HWND window, DuiLib::UINT timer)
    {
        DuiLib::SendMessage(window, DuiLib::WM_TIMER, timer, 0);
        UiDriver::ProcessEvents();
    }

    // Waits for what a worker posts.
    static bool WaitFor(const std::function<bool()>& done)
    {
        return UiDriver::ProcessEventsUntil(done, std::chrono::seconds(10));
    }

    std::shared_ptr<ScriptedDesktop> desktop = std::make_shared<ScriptedDesktop>();
};
