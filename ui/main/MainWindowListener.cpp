/*
 * Turns each pushed JSON message into a Decision and then carries it out. Decide parses the text
 * and picks a handler by the "ID" field. The handler fills in the reply, the popup, the remote
 * state and the connection count from the message and a copy of the Facts. HandleRequest stores
 * the count in an atomic and posts the rest to the UI thread. The Facts are copied under their
 * mutex because SetDeviceUuid may write them from another thread.
 */
#include "ui/main/MainWindowListener.h"

#include "link/JsonNumber.h"
#include "link/LinkErrorOutput.h"
#include "toolkit/WinApi.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/framework/UiText.h"
#include "ui/remote/SupportStatus.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The text under `key`, or empty when it is missing or not a text.
std::string TextField(const json& message, const char* key)
{
    const auto it = message.find(key);
    // A key holding a number or an object yields empty text, just as a missing key does.
    return it != message.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The number under `key` as a 32-bit integer, or nothing when it is missing,
// not a whole number or out of range.
std::optional<int> NumberField(const json& message, const char* key)
{
    const auto it = message.find(key);
    if (it == message.end() || !it->is_number()) {
        return std::nullopt;
    }
    // Any json exception from ToInt32 becomes no value, so a bad number never escapes
    // HandleRequest.
    try {
        return ToInt32(*it);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

std::string Serialise(const json& reply)
{
    // Compact output. Invalid UTF-8 in a field, such as the device id, is replaced instead of
    // throwing, so serialising cannot fail.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

void DecideAnnouncement(
    const json& message, const MainWindowListener::Facts& facts, MainWindowListener::Decision& decision)
{
    // Missing text fields become empty strings, so every announcement produces a popup, even one
    // with no link or picture.
    decision.popup = PopupMessage {TextField(message, "content_cn"), TextField(message, "content_en"),
        TextField(message, "url"), TextField(message, "pic")};
    decision.reply = Serialise({{"ID", "WBC_RES_MSG"}, {"result", true}, {"uuid", facts.deviceUuid}});
}

void DecideDownload(
    const json& message, const MainWindowListener::Facts& facts, MainWindowListener::Decision& decision)
{
    const auto result = message.find("Result");
    // Only a boolean true shows the notice; a false, missing or string Result is still
    // acknowledged below.
    if (result != message.end() && result->is_boolean() && result->get<bool>()) {
        const std::string text = TextField(message, "FileName") + " "
            + UiText::Utf8(TextRow::FileDownloadSucceeded, facts.english);
        // The language is already chosen by facts.english, so both texts are the same. For
        // example, FileName "a.nc" gives "a.nc " followed by the success text.
        decision.popup = PopupMessage {text, text, {}, {}};
    }
    decision.reply = Serialise({{"ID", "WBC_RES_DLF"}, {"result", "success"}});
}

void DecideRemoteSupport(
    const json& message, const MainWindowListener::Facts& facts, MainWindowListener::Decision& decision)
{
    // States that RemoteStatusRow cannot name (-1) are dropped, so the window only receives states
    // it has a text for.
    if (facts.desktopFace) {
        const std::optional<int> status = NumberField(message, "status");
        if (status && MainWindowListener::RemoteStatusRow(*status) >= 0) {
            decision.remoteStatus = status;
        }
    }
    // Other commands leave the reply empty. A missing or bad size still gets an answer but leaves
    // the stored count unchanged.
    if (TextField(message, "cmd") == "current_listsize") {
        decision.remoteListSize = NumberField(message, "size");
        decision.reply = Serialise({{"ID", "SUNSERVICE_PUB_MSG"}, {"result", "success"}});
    }
}

} // namespace

bool MainWindowListener::PostToWindow(
    DuiLib::HWND window, DuiLib::UINT msg, DuiLib::WPARAM wParam, std::unique_ptr<PopupMessage> notice)
{
    if (notice != nullptr) {
        // The notice moves into the queued message, and if queueing fails it is freed with it.
        return DuiLib::PostMessage(window, msg, wParam, std::move(notice)) != 0;
    }
    return DuiLib::PostMessage(window, msg, wParam, 0) != 0;
}

MainWindowListener::MainWindowListener(DuiLib::HWND mainWindow, const UiSettings& settings)
    : MainWindowListener(
        [mainWindow](DuiLib::UINT msg, DuiLib::WPARAM wParam, std::unique_ptr<PopupMessage> notice) {
            // The window handle is captured by value, so the listener keeps no reference to
            // settings.
            return PostToWindow(mainWindow, msg, wParam, std::move(notice));
        },
        settings.IsEnglish(), settings.IsNormal())
{
}

MainWindowListener::MainWindowListener(PostFunction post, bool english, bool desktopFace)
    : m_post(std::move(post))
{
    m_facts.english = english;
    m_facts.desktopFace = desktopFace;
}

void MainWindowListener::SetDeviceUuid(std::string uuid)
{
    std::lock_guard lock(m_factsMutex);
    m_facts.deviceUuid = std::move(uuid);
}

MainWindowListener::Facts MainWindowListener::CurrentFacts() const
{
    std::lock_guard lock(m_factsMutex);
    return m_facts;
}

std::string MainWindowListener::HandleRequest(const std::string& message)
{
    // The Facts are copied once under the lock, so Decide runs unlocked with a consistent device
    // id.
    Decision decision = Decide(message, CurrentFacts());
    if (decision.remoteListSize) {
        m_remoteListSize.store(*decision.remoteListSize);
    }
    if (decision.remoteStatus) {
        // The post result is ignored, so a state or notice that could not be queued is not
        // retried.
        m_post(kRemoteStatusMessage, static_cast<DuiLib::WPARAM>(*decision.remoteStatus), nullptr);
    }
    if (decision.popup) {
        m_post(PopupMessage::kWindowMessage, 0, std::make_unique<PopupMessage>(std::move(*decision.popup)));
    }
    return decision.reply;
}

MainWindowListener::Decision MainWindowListener::Decide(std::string_view text, const Facts& facts)
{
    Decision decision;
    // The parser stops at a NUL byte as at the end of the text; whatever
    // follows it would go unread, so such a message is malformed.
    if (text.find('\0') != std::string_view::npos) {
        return decision;
    }
    json message;
    try {
        message = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& error) {
        WriteLinkError(error);
        return decision;
    }
    if (!message.is_object()) {
        return decision;
    }
    const std::string id = TextField(message, "ID");
    if (id == "WBS_PUB_MSG") {
        DecideAnnouncement(message, facts, decision);
    } else if (id == "KDFILE_DOWNLOAD") {
        DecideDownload(message, facts, decision);
    } else if (id == "SUNSERVICE_PUB_MSG") {
        DecideRemoteSupport(message, facts, decision);
    }
    return decision;
}

int MainWindowListener::RemoteStatusRow(int status)
{
    return SupportStatus::Row(status);
}
