#pragma once

#include "toolkit/WinDefs.h"

#include <optional>
#include <string>

class AdapterClient;
class UiSettings;

namespace DuiLib {
class CCheckBoxUI;
class CLabelUI;
} // namespace DuiLib

// Whether the gateway sends data to the cloud and is connected, as the
// remote dialog of the panels and the remote page of the desktop show it,
// and the switch that turns the cloud connection on and off. A part of the
// view that is absent leaves its control as it is.
class CloudState {
public:
    static constexpr DuiLib::DWORD kHintColour = 0xFF008AF5;
    static constexpr DuiLib::DWORD kWarningColour = 0xFFFF2D2D;

    struct Hint {
        int row;
        DuiLib::DWORD colour;
        DuiLib::RECT padding;
    };

    // Text rows for the transmission state, the connection state and the
    // switch button, the hint below them, and whether the cloud is in use.
    struct View {
        std::optional<int> transmissionRow;
        std::optional<int> connectionRow;
        std::optional<int> buttonRow;
        std::optional<Hint> hint;
        std::optional<bool> cloudOn;
    };

    // The controls a view goes to; any may be null.
    struct Controls {
        DuiLib::CLabelUI* transmission = nullptr;
        DuiLib::CLabelUI* connection = nullptr;
        DuiLib::CLabelUI* button = nullptr;
        DuiLib::CLabelUI* hint = nullptr;
        DuiLib::CCheckBoxUI* box = nullptr;
    };

    // What the adapter answered to the connection mode request.
    struct ModeRead {
        bool answered = false;
        std::string initMode;
        bool connected = false;
    };

    // Asks the connection mode (CLIENT_REQ_INITMODE).
    static ModeRead ReadMode(AdapterClient& client);

    // Returns the view of a connection mode read.
    static View FromMode(const ModeRead& read, bool english);

    // Switches the cloud connection: reads the mode, then asks the adapter to
    // change it (CLIENT_REQ_CONFIG). Returns the view of the outcome; a
    // failed request shows abnormal states (and the warning when the mode
    // could not be read), an unexpected answer an empty view.
    static View Switch(AdapterClient& client);

    // Returns whether a view tells that the switch failed.
    static bool Failed(const View& view);

    // Shows `view` on `controls` in the operator's language.
    static void Show(const View& view, const Controls& controls, const UiSettings& settings);
};
