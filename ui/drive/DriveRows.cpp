/*
 * Writes folder and log rows into controls found by name (prefix plus row number), and maps a
 * clicked control's name back to its row. Every write looks the control up afresh and skips it
 * when the skin lacks it, so a skin without some rows still works.
 */
#include "ui/drive/DriveRows.h"

#include "link/SyncFolder.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/framework/UiSettings.h"

#include <algorithm>
#include <cctype>

using namespace DuiLib;

namespace DriveRows {

namespace {

CControlUI* Row(CPaintManagerUI& pm, const char* prefix, int row)
{
    // Row 3 with prefix "state_" looks up the control "state_3".
    return pm.FindControl((prefix + std::to_string(row)).c_str());
}

} // namespace

void SetText(CPaintManagerUI& pm, const char* prefix, int row, const std::string& text)
{
    if (CControlUI* control = Row(pm, prefix, row)) {
        control->SetText(text);
    }
}

void SetEnabled(CPaintManagerUI& pm, const char* prefix, int row, bool enabled)
{
    if (CControlUI* control = Row(pm, prefix, row)) {
        control->SetEnabled(enabled);
    }
}

void ShowFolders(CPaintManagerUI& pm, std::span<const SyncFolder> page, const UiSettings& settings)
{
    for (int row = 0; row < kFolderRows; ++row) {
        // Rows past the end of the page get a null folder and so empty texts.
        const SyncFolder* folder
            = static_cast<size_t>(row) < page.size() ? &page[static_cast<size_t>(row)] : nullptr;
        SetText(pm, "cloudname_", row, folder != nullptr ? folder->repoName : std::string());
        SetText(pm, "localname_", row, folder != nullptr ? folder->workTree : std::string());
        SetText(
            pm, "state_", row, folder != nullptr ? settings.SyncStateText(folder->syncState) : std::string());
    }
}

void ShowLog(CPaintManagerUI& pm, const std::vector<std::string>& lines)
{
    for (int row = 0; row < kLogRows; ++row) {
        const bool filled = static_cast<size_t>(row) < lines.size();
        const std::string line = filled ? lines[static_cast<size_t>(row)] : std::string();
        SetText(pm, "tip_", row, filled ? "*" : "");
        // A msg_ control that is not a CLabelUI is left as it was, since multi-line and tooltip
        // need a label.
        if (auto* msg = dynamic_cast<CLabelUI*>(Row(pm, "msg_", row))) {
            msg->SetMultiLine(true);
            msg->SetText(line);
            msg->SetToolTip(line);
        }
    }
}

void ShowResult(CLabelUI* label, const std::string& text, bool success)
{
    if (label != nullptr) {
        label->SetMultiLine(true);
        label->SetTextColor(success ? kSuccessColour : kFailureColour);
        label->SetText(text);
    }
}

int RowOf(const std::string& name, const char* prefix)
{
    const std::string start(prefix);
    // Rejects a name that is no longer than the prefix, starts differently, has any non-digit
    // after the prefix, or has more than three digits; that last bound keeps stoi within int.
    // Example: "delete_12" with "delete_" gives 12, while "delete_" and "delete_x" give -1.
    if (name.size() <= start.size() || name.compare(0, start.size(), start) != 0
        || !std::all_of(name.begin() + static_cast<long>(start.size()), name.end(),
            [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })
        || name.size() - start.size() > 3) {
        return -1;
    }
    return std::stoi(name.substr(start.size()));
}

} // namespace DriveRows
