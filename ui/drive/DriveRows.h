#pragma once

#include <span>
#include <string>
#include <vector>

class UiSettings;
struct SyncFolder;

namespace DuiLib {
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib

// The numbered rows the drive windows share: folder rows ("cloudname_" + i,
// "localname_" + i, "state_" + i) and log rows ("tip_" + i, "msg_" + i).
// Missing controls are skipped.
namespace DriveRows {

inline constexpr int kFolderRows = 7;
inline constexpr int kLogRows = 3;

// Sets the text of the control prefix + row, if it exists.
void SetText(DuiLib::CPaintManagerUI& pm, const char* prefix, int row, const std::string& text);
// Enables or disables the control prefix + row, if it exists.
void SetEnabled(DuiLib::CPaintManagerUI& pm, const char* prefix, int row, bool enabled);

// Shows the folders of a page in rows 0..; the other rows are emptied.
void ShowFolders(DuiLib::CPaintManagerUI& pm, std::span<const SyncFolder> page, const UiSettings& settings);

// Shows the log lines (newest first) in rows 0..kLogRows-1: "*" in the tip,
// the line in the message (multi-line, also its tooltip); the other rows
// are emptied.
void ShowLog(DuiLib::CPaintManagerUI& pm, const std::vector<std::string>& lines);

// Result label colours of the drive windows.
inline constexpr unsigned kSuccessColour = 0xFF008AF5;
inline constexpr unsigned kFailureColour = 0xFFE00001;

// Shows an outcome in a result label (multi-line) in the colour of success
// or failure; a missing label shows nothing.
void ShowResult(DuiLib::CLabelUI* label, const std::string& text, bool success);

// Returns the row number of a control named prefix + digits, or -1.
int RowOf(const std::string& name, const char* prefix);

} // namespace DriveRows
