#pragma once

#include "link/AdapterLinkOptions.h"
#include "link/AdapterRequestChannel.h"
#include "link/FastCodeResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's client of the adapter: one operation per request message,
// named like the message type. Every operation is synchronous and blocks for
// at most the channel's receive time-out.
//
// Common contract of the operations:
// - An operation first checks that the adapter runs, and for the requests
//   that act on the machine also that the CNC control software runs; when a
//   process is missing it returns its failure value and sends nothing.
// - Text arguments must be UTF-8 (convert ANSI input with AnsiToUtf8). A text
//   that is not UTF-8 makes the operation fail without sending anything.
// - A reply counts only when its "ID" is the expected reply type. Its fields
//   are then read in a fixed order; a missing or mistyped field writes the
//   error to standard output and stops the reading, the fields read before
//   keep their new values and the operation still reports success.
// - Failure values: false, -1 where stated, the empty text, or a record in
//   its initial state. Out-arguments keep their values on failure.
// - A request that gets no reply within the time-out makes the adapter silent
//   (AdapterLiveness). While it is silent, an operator client's operations
//   fail at once as after a time-out, sending nothing; a probe client's are
//   sent, and any reply ends the silence for every client of the record.
// - zmq::error_t is thrown only for library failures other than a time-out or
//   a send that would block.
//
// Fields filled from replies keep their last successful values and are read
// through the accessors. Not thread-safe: one thread issues the requests.
class AdapterClient {
public:
    // A client of the adapter that `options` reach. `kind` tells whether its
    // requests wait for a silent adapter; without a `liveness` record it
    // shares the endpoint's (AdapterLiveness::ForEndpoint), as every client
    // of the program does.
    explicit AdapterClient(AdapterLinkOptions options = {},
        AdapterRequestKind kind = AdapterRequestKind::Operator,
        std::shared_ptr<AdapterLiveness> liveness = {});
    AdapterClient(const AdapterClient&) = delete;
    AdapterClient& operator=(const AdapterClient&) = delete;

    // The process-wide client the windows use, created on first use and never
    // destroyed: an operator client with the production endpoint's record.
    static AdapterClient& Shared();

    // Returns the current "RequestTimeStamp" text, from the installed clock.
    static std::string RequestTimeStamp();

    // Where and how the client reaches the adapter.
    const AdapterLinkOptions& options() const { return m_channel.options(); }
    AdapterRequestKind kind() const { return m_channel.kind(); }
    // Whether the adapter is silent and when it answered last.
    AdapterLiveness& liveness() const { return m_channel.liveness(); }

    // Values of the latest successful replies.
    std::string uuid() const { return m_uuid; }
    std::string verificationCode() const { return m_verificationCode; }
    std::string configValue() const { return m_configValue; }
    std::string initMode() const { return m_initMode; }
    std::string backupValue() const { return m_backupValue; }
    std::string cncVersion() const { return m_cncVersion; }
    std::string language() const { return m_language; }
    bool mtcRunning() const { return m_mtcRunning; }
    int mtcNumber() const { return m_mtcNumber; }
    bool opcUaRunning() const { return m_opcUaRunning; }
    std::string driveState() const { return m_driveState; }
    bool connected() const { return m_connected; }
    bool dataAnalyzeOn() const { return m_dataAnalyzeOn; }

    // Device, data interfaces, settings and charts.

    // Fills uuid() and verificationCode(). Returns whether the reply matched;
    // a matched reply without a text code leaves verificationCode() empty.
    bool CLIENT_REQ_READ();
    // Fills configValue() ("open_outernet" / "close_outernet").
    bool CLIENT_REQ_CONFIG();
    // Queries (mode "READ") or switches (mode "CHANGE", modeNow "OPEN" or
    // "CLOSE") the local backup; fills backupValue() and replaces modeNow with
    // the reply's error information.
    bool CLIENT_REQ_BACKUP(const std::string& mode, std::string& modeNow);
    // Fills initMode() and connected().
    bool CLIENT_REQ_INITMODE();
    // Fills uuid().
    bool CLIENT_REQ_DEVICEINFOLOCAL();
    // Appends the adapter's latest alarm texts to `alarms`.
    bool CLIENT_REQ_ALARMS(std::vector<std::string>& alarms);
    // Fills cncVersion() and language().
    bool CLIENT_REQ_VERSIONLANGUAGE();
    // Sends the "cncversion" and "language" values of `settings` unchanged
    // (null where missing). Returns the reply's "result" text, or empty.
    std::string CLIENT_REQ_CHANGEVERSIONLANGUAGE(const nlohmann::json& settings);
    // Fills mtcRunning(), mtcNumber() and opcUaRunning().
    bool UI_REQ_MTCANDOPCUASTATUS();
    // Switches MTConnect ("open" or "close"). Returns the reply's "result".
    bool CLIENT_REQ_MTCSERVER(const std::string& operate);
    // Switches OPC UA ("open" or "close"). Returns the reply's "result".
    bool CLIENT_REQ_OPCUASERVER(const std::string& operate);
    // Replaces `status` with the reply's "Status" ("N"/"n": no backup here).
    bool CLIENT_REQ_BACKUPENABLE(std::string& status);
    // Returns the whole chart reply text for ChartData::Parse, or empty.
    std::string ADAPTERUI_REQ_CHARTDATA(const std::string& uuid);
    // Sets the cloud server address. Returns the reply's "result".
    bool CLIENT_REQ_SETIP(const std::string& address);
    // Returns the cloud server address the adapter uses, or empty.
    std::string CLIENT_REQ_GETIP();
    // Sets the data sampling period. Returns the reply's "result".
    bool CLIENT_REQ_SETINTERVAL(int period);
    // Returns the data sampling period, or -1 on failure.
    int CLIENT_REQ_GETINTERVAL();
    // Asks the adapter to restart. Returns the reply's "result".
    bool CLIENT_REQ_RESTARTADAPTER();
    // Fills dataAnalyzeOn() when the reply's "result" is a boolean.
    bool CLIENT_REQ_GETDATAANALYZEONOFF();
    // Switches data analysis. Returns the reply's "result" when it is a
    // boolean, else false.
    bool CLIENT_REQ_SETDATAANALYZEONOFF(bool on);

    // Binding, repair and remote support.

    // Returns the whole bind list reply text for BindListReply::Parse, or empty.
    std::string CLIENT_REQ_BINDLIST(int page, int num);
    // Returns whether the reply's "result" is "success"; on a matching reply
    // `replyText` receives the whole reply text.
    bool CLIENT_REQ_ADMININFO(std::string& replyText);
    // The bind operations return whether the reply's "result" is "success";
    // `errorno` and `message` receive the reply's "errorno" and "message" when
    // present with the right type, and stay unchanged otherwise.
    bool CLIENT_REQ_SETBIND(
        const std::string& adminAccount, const std::string& password, std::string& message, int& errorno);
    bool CLIENT_REQ_LOGOUTBIND(
        const std::string& adminAccount, const std::string& password, std::string& message, int& errorno);
    bool CLIENT_REQ_UNBIND(const std::string& adminAccount, const std::string& password,
        const std::string& account, std::string& message, int& errorno);
    bool CLIENT_REQ_BINDVERIFY(
        const std::string& username, const std::string& password, std::string& message, int& errorno);
    // Sends the repair report's fields. Returns the reply's "rid" text (the
    // record id or the adapter's refusal), or empty.
    std::string CLIENT_REQ_REPAIR(const nlohmann::json& report);
    // Uploads one picture; the out-arguments receive the upload's facts.
    bool CLIENT_REQ_REPAIRPICTURE(const std::string& path, std::string& bucketName, std::string& fileName,
        std::string& fileMd5, int& size, int& resultCode);
    // Returns the repair records page as the adapter sent it (its "ID" is not
    // checked), or empty.
    std::string CLIENT_REQ_REPIRELIST(int page, int num, const std::string& uuid);
    // Returns the remote-support session code, or the initial record.
    FastCodeResult ADAPTERUI_REQ_FASTCODE();
    // Sets the session password. Returns the reply's "result", or -1.
    int ADAPTERUI_REQ_UPDATEFASTCODE(const std::string& password);
    // Returns the reply's "result", or -1.
    int ADAPTERUI_REQ_STOPREMOTESUPPORT(const std::string& command);

    // Cloud drive.

    // Fills panState and panType (also driveState()).
    bool CLIENT_REQ_PANSTATE(bool& panState, std::string& panType);
    // Switches the drive ("open" or "close") of a type ("Cloud"). Returns the
    // reply's "result"; driveState() becomes `type` on a matching reply.
    bool CLIENT_REQ_PANENABLE(const std::string& operate, const std::string& type);
    // Fills the drive account's total and usage, in bytes; accounts of 2 GB
    // and more do not fit 32 bits.
    bool CLIENT_REQ_PANACCOUNTINFO(int64_t& total, int64_t& usage);
    // Returns the reply's "result".
    bool CLIENT_REQ_SYNCNOW();
    // Returns true when the reply's "result" is 0.
    bool CLIENT_REQ_PAUSE_RESTARTSYNC(bool sync);
    // Returns the reply's "result"; `error` receives its "error" text.
    bool CLIENT_REQ_MODIFYSYNCPATH(const std::string& folderId, const std::string& path, std::string& error);
    // Returns the reply's "result".
    bool CLIENT_REQ_UNSYNCSINGLE(const std::string& folderId);
    // Returns the reply's "result".
    bool CLIENT_REQ_PANDELETE(const std::string& repoId);
    // Returns the reply's "result"; `error` receives its "error" text.
    bool CLIENT_REQ_ADDFOLDER(const std::string& name, const std::string& path, std::string& error);
    // Returns the whole drive log reply text, or empty.
    std::string CLIENT_REQ_PANLOG();
    // Returns the reply's "result" text, or "idle".
    std::string CLIENT_REQ_PANALLSYNCSTATE();
    // Returns the whole folder list reply text for SyncFolderList, or empty.
    std::string CLIENT_REQ_PANCLOUDLOCALLIST();
    // Returns the reply's "state", false on failure.
    bool CLIENT_REQ_SYNCSTATE();

private:
    enum class Needs { Nothing, Adapter, AdapterAndCnc };
    enum class Stamped { No, Yes };
    using ReplyReader = std::function<void(nlohmann::json& reply, const std::string& text)>;

    // Checks the processes, builds the envelope around `fields` (an object),
    // serialises and exchanges it. Returns the reply text, or nothing when
    // the request was not sent or got no reply.
    std::optional<std::string> Send(Needs needs, std::string_view id, nlohmann::json fields, Stamped stamped);

    // Send, then parse the reply and, when its "ID" is `replyId`, call `read`
    // inside the guard. Returns whether the reply matched.
    bool Request(Needs needs, std::string_view id, nlohmann::json fields, Stamped stamped,
        std::string_view replyId, const ReplyReader& read);

    bool IsRunning(Needs needs) const;

    // The shape shared by the bind requests.
    bool BindRequest(std::string_view id, nlohmann::json fields, std::string_view replyId,
        std::string& message, int& errorno);
    // A request whose result is the reply's "result" boolean.
    bool ResultRequest(Needs needs, std::string_view id, nlohmann::json fields, std::string_view replyId);
    // A request whose result is the whole reply text on a matching reply.
    std::string TextRequest(
        Needs needs, std::string_view id, nlohmann::json fields, Stamped stamped, std::string_view replyId);

    AdapterRequestChannel m_channel;

    std::string m_uuid;
    std::string m_verificationCode;
    std::string m_configValue;
    std::string m_initMode;
    std::string m_backupValue;
    std::string m_cncVersion;
    std::string m_language;
    bool m_mtcRunning = false;
    int m_mtcNumber = 0;
    bool m_opcUaRunning = false;
    std::string m_driveState;
    bool m_connected = false;
    bool m_dataAnalyzeOn = false;
};
