#pragma once

#include "ui/framework/MachineCategories.h"

#include <string>
#include <vector>

class AdapterClient;

// The process-wide settings every window reads: the controller model and the
// interface language (both from the adapter, once at start-up), the machine
// category lists, and the flag the repair dialogs use to close a chain of
// nested dialogs. Used on the UI thread only.
class UiSettings {
public:
    static constexpr const char* kModelNormal = "Normal";

    // The process-wide object, created on first use and never destroyed.
    static UiSettings& Shared();

    UiSettings();
    UiSettings(const UiSettings&) = delete;
    UiSettings& operator=(const UiSettings&) = delete;

    // Resets to "Normal" and "Chinese", then takes the model and language the
    // adapter reports when it answers with both. Load() asks through the
    // client that the windows share.
    void Load();
    void Load(AdapterClient& client);

    std::string Model() const { return m_model; }
    std::string Language() const { return m_language; }

    // True only for exactly "English"; every other value means Chinese.
    bool IsEnglish() const { return m_language == "English"; }
    // True for exactly "Normal", the desktop model.
    bool IsNormal() const { return m_model == kModelNormal; }
    // True for the keypad models of the model profile ("PX10" and "PX20").
    bool IsPanel() const;

    // Returns the text of a row in the current language (code page 936).
    const std::string& Text(int row) const;
    // Returns the message of a cloud error code, or an empty text.
    const std::string& ErrorText(int code) const;
    // Returns the name of a sync state 0..6, or an empty text.
    const std::string& SyncStateText(int state) const;
    // Returns the machine categories in the current language.
    const std::vector<MachineCategory>& Categories() const;
    // Returns the machine categories of one language.
    const std::vector<MachineCategory>& Categories(bool english) const;

    bool keepRepairForm = true;

private:
    std::string m_model = kModelNormal;
    std::string m_language = "Chinese";
};
