#pragma once

#include "ui/framework/DialogGeometry.h"

#include <span>
#include <string_view>

// Everything that differs by controller model, one row per model. The rows
// are generated at build time from skins/src/models.json, the file the skins
// are built from, so the program and its skins cannot disagree; the fields
// are described in skins/README.md.
// The place and size of each kind of dialog whose geometry differs by model;
// the kinds are those of "dialogs" in models.json.
struct ModelDialogs {
    DialogGeometry panel;
    DialogGeometry entry;
    DialogGeometry popup;
    // The cloud drive's dialogs: on the panels the folder list's children,
    // over the whole list; on the desktop the drive page's new folder and
    // folder details.
    DialogGeometry drive;
    // The desktop drive page's change of a folder's local path.
    DialogGeometry modifypath;
    // The repair dialogs: the device and contact form opened by a click and
    // by a key, the QR report, the records, the problem description opened
    // by a key, the repair ID and a record's details.
    DialogGeometry repair_form;
    DialogGeometry repair_form_key;
    DialogGeometry repair_code;
    DialogGeometry repair_records;
    DialogGeometry repair_problem_key;
    DialogGeometry repair_result;
    DialogGeometry repair_info;
    DialogGeometry edit; // the device information edit dialog
    DialogGeometry support; // the remote-support dialog
    // The binding QR frame and the administrator check, from the remote page
    // or dialog.
    DialogGeometry bind;
    // The bind management dialog, from the remote page or dialog.
    DialogGeometry bindmanage;
    // The set-administrator and release dialogs, from the bind management
    // dialog's corner.
    DialogGeometry bindchild;
    // The binding QR frame opened by the administrator check, from its corner.
    DialogGeometry bindqr;
};

struct ModelProfile {
    // The model's name as the adapter reports it ("Normal", "PX10", "PX20").
    const char* model;
    // True for the keypad models: full-screen windows without caption, soft
    // keys F1..F7.
    bool panel;
    // Added to the skins that differ by model ("_px10"; empty on the desktop).
    const char* skinSuffix;
    // Added to the skins that exist for the panel models only; the desktop
    // falls back to a panel's.
    const char* panelSkinSuffix;
    // The soft-key pictures are this prefix, the key number and the state.
    const char* keyPrefix;
    // The place and size of each dialog kind whose geometry differs by model.
    ModelDialogs dialogs;
    // True when the message popup is centred on the screen's work area
    // rather than placed by dialogs.popup.
    bool popupCentred;

    // Returns the row of exactly `model`, or the default row ("Normal") for
    // any other name.
    static const ModelProfile& For(std::string_view model);

    // Returns every row, in the order of models.json.
    static std::span<const ModelProfile> All();
};
