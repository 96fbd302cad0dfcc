/*
 * Checks, case by case, how CloudState::FromMode turns a mode read and the language into the
 * transmission and connection rows, the switch button and an optional coloured, padded hint.
 */
#include "ui/remote/CloudState.h"

#include "ui/framework/TextRow.h"

#include <gtest/gtest.h>

using namespace TextRow;

TEST(CloudState, TheModeReadGivesTheStatesTheButtonAndTheHint)
{
    struct Case {
        CloudState::ModeRead read;
        bool english;
        std::optional<int> transmission;
        std::optional<int> connection;
        std::optional<int> button;
        std::optional<int> hint;
        DuiLib::DWORD hintColour;
        DuiLib::RECT padding;
    };
    // Most hints use this padding; only the disconnected warning adds top and right padding, and
    // its top depends on the language (10 in English, 3 otherwise).
    const DuiLib::RECT left20 {20, 0, 0, 0};
    // The mode string is matched without regard to case: MTC gives Disabled/Offline, ALL gives
    // Enabled, and an unknown mode gives Abnormal with no button. A read whose first field is
    // false gives Abnormal with Disable KdCloud and no hint.
    const Case cases[] = {
        {{false, "", false}, true, Abnormal, Abnormal, DisableKdCloud, std::nullopt, 0, {}},
        {{true, "MTC", true}, true, Disabled, Offline, EnableKdCloud, CloudOffHint, CloudState::kHintColour,
            left20},
        {{true, "mtc", false}, false, Disabled, Offline, EnableKdCloud, CloudOffHint, CloudState::kHintColour,
            left20},
        {{true, "cloud", true}, true, Abnormal, Abnormal, std::nullopt, std::nullopt, 0, {}},
        {{true, "ALL", true}, true, Enabled, Online, DisableKdCloud, CloudOnHint, CloudState::kHintColour,
            left20},
        {{true, "all", false}, true, Enabled, Disconnected, DisableKdCloud, CheckNetwork,
            CloudState::kWarningColour, {20, 10, 10, 0}},
        {{true, "all", false}, false, Enabled, Disconnected, DisableKdCloud, CheckNetwork,
            CloudState::kWarningColour, {20, 3, 10, 0}},
    };
    for (const Case& c : cases) {
        const CloudState::View view = CloudState::FromMode(c.read, c.english);
        // Labels each failure with the mode, plus " connected" when the read was connected, so a
        // failing case can be told apart.
        SCOPED_TRACE(c.read.initMode + (c.read.connected ? " connected" : ""));
        EXPECT_EQ(view.transmissionRow, c.transmission);
        EXPECT_EQ(view.connectionRow, c.connection);
        EXPECT_EQ(view.buttonRow, c.button);
        // ASSERT stops the case here when one side lacks a hint, so the hint fields below are read
        // only when both have one; hintColour and padding of hint-less cases are never read.
        ASSERT_EQ(view.hint.has_value(), c.hint.has_value());
        if (view.hint) {
            EXPECT_EQ(view.hint->row, *c.hint);
            EXPECT_EQ(view.hint->colour, c.hintColour);
            EXPECT_TRUE(view.hint->padding == c.padding);
        }
    }
}
