#pragma once

#include "link/AdapterClient.h"
#include "link/FakeAdapter.h"

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A scripted adapter for window tests: answers each request "ID" with the
// reply set for it (an empty reply, which fails the request, when none is set),
// records what the windows asked, and pretends the adapter and the CNC run.
// While it lives, windows created afterwards use its client.
class ScriptedAdapter {
public:
    ScriptedAdapter();
    ~ScriptedAdapter();
    ScriptedAdapter(const ScriptedAdapter&) = delete;
    ScriptedAdapter& operator=(const ScriptedAdapter&) = delete;

    // Answers requests of type `requestId` with `reply` from now on.
    void Reply(const std::string& requestId, nlohmann::json reply);
    // Answers requests of type `requestId` with `text` as it is, for replies
    // that are not valid JSON or not valid UTF-8.
    void ReplyText(const std::string& requestId, std::string text);

    // Replies in the shapes the adapter gives them: the states of the
    // MTConnect and OPC UA servers; the local backup's value and error (for
    // reads and changes alike); whether the device has a local backup.
    void ReplyServers(bool mtcRunning, int mtcNumber, bool opcUaRunning);
    void ReplyBackup(const std::string& value, const std::string& error);
    void ReplyBackupEnable(const std::string& status);
    // Stops answering `requestId`.
    void Forget(const std::string& requestId);

    // Which processes run: the adapter ("KdCloudAdapter.exe") and the CNC
    // ("Corvane.exe"); both run at first.
    void SetAdapterRunning(bool running);
    void SetCncRunning(bool running);

    // The requests received so far, parsed, in order; and their "ID"s.
    std::vector<nlohmann::json> Requests() const;
    std::vector<std::string> RequestIds() const;
    void ClearRequests();

    AdapterClient& Client() { return *m_client; }

private:
    std::string Answer(const std::string& request);

    mutable std::mutex m_mutex;
    std::map<std::string, nlohmann::json> m_replies;
    std::map<std::string, std::string> m_textReplies;
    std::unique_ptr<FakeAdapter> m_adapter;
    FakeProcesses m_processes {"KdCloudAdapter.exe", "Corvane.exe"};
    std::unique_ptr<AdapterClient> m_client;
};
