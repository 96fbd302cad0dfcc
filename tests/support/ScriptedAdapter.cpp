/*
 * Fakes the adapter for window tests. The FakeAdapter passes each request to Answer, which looks
 * up the request's "ID" among the scripted replies. The AdapterClient built over it, with
 * FakeProcesses deciding which programs count as running, is installed as the shared client for
 * the object's lifetime. Text replies take precedence over JSON replies, and both maps are read
 * and written under one mutex.
 */
#include "ScriptedAdapter.h"

#include "ui/framework/SharedAdapterClient.h"

namespace {

// Every request is answered at once; the time-out only matters when a test
// stops the fake.
constexpr int kShortTimeoutMs = 300;

} // namespace

ScriptedAdapter::ScriptedAdapter()
    : m_adapter(std::make_unique<FakeAdapter>([this](const std::string& request) { return Answer(request); }))
    , m_client(std::make_unique<AdapterClient>(m_processes.Options(*m_adapter, kShortTimeoutMs)))
{
    // Installed only after the client is built; the destructor clears it before anything is
    // destroyed, so the shared client never points at a client being torn down.
    SetSharedAdapterClient(m_client.get());
}

ScriptedAdapter::~ScriptedAdapter()
{
    SetSharedAdapterClient(nullptr);
    // The client is released before the adapter it was built over, the reverse of construction.
    m_client.reset();
    m_adapter.reset();
}

void ScriptedAdapter::Reply(const std::string& requestId, nlohmann::json reply)
{
    std::lock_guard lock(m_mutex);
    m_replies[requestId] = std::move(reply);
    // A JSON reply drops any text reply for the same ID, because Answer checks text replies first
    // and would otherwise keep returning the old text.
    m_textReplies.erase(requestId);
}

void ScriptedAdapter::ReplyText(const std::string& requestId, std::string text)
{
    std::lock_guard lock(m_mutex);
    m_textReplies[requestId] = std::move(text);
}

void ScriptedAdapter::Forget(const std::string& requestId)
{
    std::lock_guard lock(m_mutex);
    m_replies.erase(requestId);
    m_textReplies.erase(requestId);
}

void ScriptedAdapter::SetAdapterRunning(bool running)
{
    if (running) {
        m_processes.Start("KdCloudAdapter.exe");
    } else {
        m_processes.Stop("KdCloudAdapter.exe");
    }
}

void ScriptedAdapter::SetCncRunning(bool running)
{
    if (running) {
        m_processes.Start("Corvane.exe");
    } else {
        m_processes.Stop("Corvane.exe");
    }
}

void ScriptedAdapter::ReplyServers(bool mtcRunning, int mtcNumber, bool opcUaRunning)
{
    Reply("UI_REQ_MTCANDOPCUASTATUS",
        {{"ID", "ADAPTER_REP_MTCANDOPCUASTATUS"},
            {"Items",
                nlohmann::json::array(
                    {{{"value", mtcRunning}}, {{"value", mtcNumber}}, {{"value", opcUaRunning}}})}});
}

void ScriptedAdapter::ReplyBackup(const std::string& value, const std::string& error)
{
    Reply("CLIENT_REQ_BACKUP",
        {{"ID", "ADAPTER_REP_OPENBACKUP"},
            {"Items", nlohmann::json::array({{{"Value", value}}, {{"ERRORINFO", error}}})}});
}

void ScriptedAdapter::ReplyBackupEnable(const std::string& status)
{
    Reply("CLIENT_REQ_BACKUPENABLE", {{"ID", "ADAPTER_REP_BACKUPENABLE"}, {"Status", status}});
}

std::vector<nlohmann::json> ScriptedAdapter::Requests() const
{
    std::vector<nlohmann::json> parsed;
    for (const std::string& text : m_adapter->requests()) {
        // Parsing without exceptions turns a request that is not JSON into a discarded value
        // instead of throwing, so one bad request cannot abort the listing.
        parsed.push_back(nlohmann::json::parse(text, nullptr, false));
    }
    return parsed;
}

std::vector<std::string> ScriptedAdapter::RequestIds() const
{
    std::vector<std::string> ids;
    for (const nlohmann::json& request : Requests()) {
        // A request that is not an object gets an empty ID, keeping this list index for index with
        // Requests().
        ids.push_back(request.is_object() ? request.value("ID", "") : "");
    }
    return ids;
}

void ScriptedAdapter::ClearRequests()
{
    m_adapter->clearRequests();
}

std::string ScriptedAdapter::Answer(const std::string& request)
{
    const nlohmann::json parsed = nlohmann::json::parse(request, nullptr, false);
    const std::string id = parsed.is_object() ? parsed.value("ID", "") : "";
    std::lock_guard lock(m_mutex);
    if (const auto text = m_textReplies.find(id); text != m_textReplies.end()) {
        return text->second;
    }
    const auto found = m_replies.find(id);
    // An ID with nothing scripted, or a request that is not an object (ID ""), gets an empty
    // string; for example, {"ID":"X"} with no reply set for "X" returns "".
    return found == m_replies.end() ? std::string() : found->second.dump();
}
