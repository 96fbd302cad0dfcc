/*
 * Switches MTConnect and OPC UA in opposite directions over three rounds through StandInAdapter's
 * client. Each round reads the servers back to check that the client holds the requested states.
 */
#include "support/StandInAdapter.h"
#include "ui/account/DataSwitchActions.h"

TEST_F(StandInAdapter, InterfaceSwitchesStaySwitched)
{
    DataSwitchActions actions(*client);
    for (bool open : {true, false, true}) {
        EXPECT_TRUE(actions.SwitchMtc(open));
        EXPECT_TRUE(actions.SwitchOpcUa(!open));
        ASSERT_TRUE(actions.ReadServers());
        EXPECT_EQ(client->mtcRunning(), open);
        EXPECT_EQ(client->opcUaRunning(), !open);
    }
}
