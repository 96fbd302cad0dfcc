#include "ui/account/DataSwitchActions.h"

#include <gtest/gtest.h>

using namespace DataSwitchText;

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
    const Case cases[] = {
        {"CLOSE_SUCCESS", false, BackupOff, kBlue, false},
        {"OPEN_SUCCESS", true, BackupOn, kBlue, false},
        {"UUIDISNULL", std::nullopt, Controller, kRed, false},
        {"DBNOTCREATE", std::nullopt, Database, kRed, false},
        {"TABLENOTCREATE", std::nullopt, Table, kRed, false},
        {"DBPASSWORDERROR", std::nullopt, Password, kRed, false},
        {"DISKNOTENOUGH", std::nullopt, Disk, kRed, false},
        {"open_success", std::nullopt, BackupFailed, kRed, true},
        {"", std::nullopt, BackupFailed, kRed, true},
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
    const Case cases[] = {
        {"TRUE", "", true, Enabled, BackupOn},
        {"TRUE", "DISKNOTENOUGH", true, Abnormal, Disk},
        {"TRUE", "DBPASSWORDERROR", true, Abnormal, Password},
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
    EXPECT_EQ(DataSwitchActions::ViewOf("TRUE", "").tipColour, DataSwitchActions::kSuccessColour);
    EXPECT_EQ(
        DataSwitchActions::ViewOf("TRUE", "DISKNOTENOUGH").tipColour, DataSwitchActions::kFailureColour);
}
