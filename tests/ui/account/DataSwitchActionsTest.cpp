/*
 * Checks the two pure mappings of DataSwitchActions, table by table. OutcomeOf turns the result
 * code of a backup change into an on/off verdict, a message row, a colour and an abnormal flag.
 * ViewOf turns a backup read value and its error into an on/off verdict, a state row, and an
 * optional tip row with its colour. Each assertion streams the input, so a failing row names
 * itself.
 */
#include "ui/account/DataSwitchActions.h"

#include <gtest/gtest.h>

using namespace TextRow;

TEST(DataSwitchActionsTest, EveryBackupResultCode)
{
    constexpr auto kBlue = DataSwitchActions::kSuccessColour;
    constexpr auto kRed = DataSwitchActions::kFailureColour;
    struct Case {
        const char* code;
        std::optional<bool> on;
        int row;
        DuiLib::DWORD colour;
        bool abnormal;
    };
    // Codes match exactly. The lower-case "open_success" and the empty code both fall to the
    // abnormal branch, with the check-the-adapter row and no on/off verdict.
    const Case cases[] = {
        {"CLOSE_SUCCESS", false, LocalBackupDisabled, kBlue, false},
        {"OPEN_SUCCESS", true, LocalBackupEnabled, kBlue, false},
        {"UUIDISNULL", std::nullopt, ConfirmCncStarted, kRed, false},
        {"DBNOTCREATE", std::nullopt, DatabaseNotCreated, kRed, false},
        {"TABLENOTCREATE", std::nullopt, BackupListNotCreated, kRed, false},
        {"DBPASSWORDERROR", std::nullopt, DatabasePasswordWrong, kRed, false},
        {"DISKNOTENOUGH", std::nullopt, BackupFailedDiskSpace, kRed, false},
        {"open_success", std::nullopt, BackupFailedCheckAdapter, kRed, true},
        {"", std::nullopt, BackupFailedCheckAdapter, kRed, true},
    };
    for (const Case& c : cases) {
        const BackupOutcome outcome = DataSwitchActions::OutcomeOf(c.code);
        EXPECT_EQ(outcome.backupOn, c.on) << c.code;
        EXPECT_EQ(outcome.messageRow, c.row) << c.code;
        EXPECT_EQ(outcome.colour, c.colour) << c.code;
        EXPECT_EQ(outcome.abnormal, c.abnormal) << c.code;
    }
}

TEST(DataSwitchActionsTest, EveryBackupReadValue)
{
    struct Case {
        const char* value;
        const char* error;
        std::optional<bool> on;
        int state;
        std::optional<int> tip;
    };
    // A "TRUE" value with an error makes the state Abnormal while the verdict stays on. An error
    // outside the two known ones leaves no tip row. A value that is neither "TRUE" nor "FALSE"
    // gives no verdict.
    const Case cases[] = {
        {"TRUE", "", true, Enabled, LocalBackupEnabled},
        {"TRUE", "DISKNOTENOUGH", true, Abnormal, BackupFailedDiskSpace},
        {"TRUE", "DBPASSWORDERROR", true, Abnormal, DatabasePasswordWrong},
        {"TRUE", "SOMETHINGELSE", true, Abnormal, std::nullopt},
        {"FALSE", "", false, Disabled, std::nullopt},
        {"MAYBE", "", std::nullopt, Abnormal, std::nullopt},
    };
    for (const Case& c : cases) {
        const BackupReadView view = DataSwitchActions::ViewOf(c.value, c.error);
        EXPECT_EQ(view.backupOn, c.on) << c.value << " " << c.error;
        EXPECT_EQ(view.stateRow, c.state) << c.value << " " << c.error;
        EXPECT_EQ(view.tipRow, c.tip) << c.value << " " << c.error;
    }
    // The tip is blue for "TRUE" with no error and red once the disk error is added.
    EXPECT_EQ(DataSwitchActions::ViewOf("TRUE", "").tipColour, DataSwitchActions::kSuccessColour);
    EXPECT_EQ(
        DataSwitchActions::ViewOf("TRUE", "DISKNOTENOUGH").tipColour, DataSwitchActions::kFailureColour);
}
