#include "link/JsonNumber.h"
#include "link/ListenerTable.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Reads a pushed message the way the windows do: parse, look at "ID" and
// "cmd", copy the fields of the topics they handle; a malformed message
// throws, as it does for them.
class MessageReader final : public ZmqRepListenerImpl {
public:
    explicit MessageReader(std::string answersCommand)
        : m_command(std::move(answersCommand))
    {
    }

    std::string HandleRequest(const std::string& message) override
    {
        const auto json = nlohmann::json::parse(message);
        const std::string id = json.at("ID").get<std::string>();
        if (id == "WBS_PUB_MSG") {
            m_copied = json.value("content_cn", "") + json.value("content_en", "") + json.value("url", "");
            return m_command == "main" ? R"({"ID":"WBC_RES_MSG","result":true,"uuid":""})" : "";
        }
        if (id == "KDFILE_DOWNLOAD") {
            m_copied = json.value("FileName", "") + (json.value("Result", false) ? " ok" : "");
            return m_command == "main" ? R"({"ID":"WBC_RES_DLF","result":"success"})" : "";
        }
        if (id == "SUNSERVICE_PUB_MSG") {
            const std::string command = json.value("cmd", "");
            if (json.contains("status")) {
                // A number that does not fit throws, as a mistyped field does.
                m_status = ToInt32(json.at("status"));
            }
            if (command == m_command || (m_command == "main" && command == "current_listsize")) {
                return R"({"ID":"SUNSERVICE_PUB_MSG","result":"success"})";
            }
        }
        return {};
    }

private:
    std::string m_command;
    std::string m_copied;
    int m_status = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MessageReader main("main");
    static MessageReader dialog("plugin_started");
    static MessageReader page("plugin_session");
    static ListenerTable table;
    static const bool registered = (table.Add("VoDiviravEZUduru", &main),
        table.Add("KdCloudOrayFrame", &dialog), table.Add("KdCloudRemoteFrame", &page), true);
    (void)registered;
    try {
        const std::string answer = table.Answer(std::string(reinterpret_cast<const char*>(data), size));
        if (!answer.empty()) {
            (void)nlohmann::json::parse(answer);
        }
    } catch (const std::exception&) {
        // The receive loop answers a listener's exception by binding again.
    }
    return 0;
}
