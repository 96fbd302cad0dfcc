/*
 * Turns the adapter's answers about the cloud connection into views, and puts views on label and
 * check-box controls. ReadMode asks for the mode, FromMode maps a read to a view, and Switch reads
 * the mode, asks for the change and maps the adapter's reply. Show writes only the parts a view
 * holds and skips null controls, so each caller picks which controls a view can touch. Failed
 * recognises the abnormal marker that failed reads and requests leave in a view.
 */
#include "ui/remote/CloudState.h"

#include "link/AdapterClient.h"
#include "toolkit/CCheckBoxUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;
using namespace TextRow;

namespace {

constexpr RECT kHintPadding {20, 0, 0, 0};

bool IsAll(const std::string& mode)
{
    // Only these exact spellings count: a mode such as "All" matches neither test, and FromMode
    // shows it as abnormal.
    return mode == "ALL" || mode == "all";
}

bool IsLocalOnly(const std::string& mode)
{
    return mode == "MTC" || mode == "mtc";
}

CloudState::View AbnormalView()
{
    // Only the transmission and connection rows are set, so the button, the hint and the box keep
    // what they show.
    return {TextRow::Abnormal, TextRow::Abnormal, std::nullopt, std::nullopt, std::nullopt};
}

CloudState::View CloudOff()
{
    return {Disabled, Offline, EnableKdCloud,
        CloudState::Hint {CloudOffHint, CloudState::kHintColour, kHintPadding}, false};
}

CloudState::View CloudOn(bool connected, bool english)
{
    if (connected) {
        return {Enabled, Online, DisableKdCloud,
            CloudState::Hint {CloudOnHint, CloudState::kHintColour, kHintPadding}, true};
    }
    // The warning hint sits lower in English, with a top padding of 10 instead of 3.
    const RECT padding {20, english ? 10 : 3, 10, 0};
    return {Enabled, Disconnected, DisableKdCloud,
        CloudState::Hint {CheckNetwork, CloudState::kWarningColour, padding}, true};
}

void SetText(CLabelUI* label, const std::optional<int>& row, const UiSettings& settings)
{
    if (label != nullptr && row) {
        label->SetText(settings.Text(*row));
    }
}

} // namespace

CloudState::ModeRead CloudState::ReadMode(AdapterClient& client)
{
    ModeRead read;
    read.answered = client.CLIENT_REQ_INITMODE();
    // Mode and connection are filled only on an answer; otherwise they stay empty and false.
    if (read.answered) {
        read.initMode = client.initMode();
        read.connected = client.connected();
    }
    return read;
}

CloudState::View CloudState::FromMode(const ModeRead& read, bool english)
{
    if (!read.answered) {
        View view = AbnormalView();
        // An unanswered read still puts the disable text on the button.
        view.buttonRow = DisableKdCloud;
        return view;
    }
    if (IsLocalOnly(read.initMode)) {
        return CloudOff();
    }
    if (!IsAll(read.initMode)) {
        return AbnormalView();
    }
    return CloudOn(read.connected, english);
}

CloudState::View CloudState::Switch(AdapterClient& client)
{
    const ModeRead mode = ReadMode(client);
    if (!mode.answered) {
        View view = AbnormalView();
        view.hint = Hint {NetworkChangeFailed, kWarningColour, kHintPadding};
        return view;
    }
    const bool on = IsAll(mode.initMode);
    if (!on && !IsLocalOnly(mode.initMode)) {
        return {};
    }
    // Only the modes "ALL"/"all" and "MTC"/"mtc" get this far; any other mode has already returned
    // an empty view, which changes no control.
    if (!client.CLIENT_REQ_CONFIG()) {
        return AbnormalView();
    }
    // The adapter names the state the network had before the change.
    const std::string before = client.configValue();
    // The reply names the state before the change. With a cloud-on mode and "open_outernet", the
    // cloud is now off. With a local-only mode and "close_outernet", it is now on and connected.
    // Any other pairing gives an empty view.
    if (on && before == "open_outernet") {
        return CloudOff();
    }
    if (!on && before == "close_outernet") {
        return CloudOn(true, false);
    }
    return {};
}

bool CloudState::Failed(const View& view)
{
    // AbnormalView is the only builder that sets this row to Abnormal, so failed mode reads and
    // failed change requests both count.
    return view.transmissionRow == TextRow::Abnormal;
}

void CloudState::Show(const View& view, const Controls& controls, const UiSettings& settings)
{
    SetText(controls.transmission, view.transmissionRow, settings);
    SetText(controls.connection, view.connectionRow, settings);
    SetText(controls.button, view.buttonRow, settings);
    // Colour and padding are set before the text; a view without a hint leaves the label
    // untouched.
    if (controls.hint != nullptr && view.hint) {
        controls.hint->SetTextColor(view.hint->colour);
        controls.hint->SetTextPadding(view.hint->padding);
        controls.hint->SetText(settings.Text(view.hint->row));
    }
    if (controls.box != nullptr && view.cloudOn) {
        controls.box->Selected(*view.cloudOn);
    }
}
