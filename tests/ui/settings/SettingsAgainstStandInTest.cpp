/*
 * Runs SystemSettingActions against the adapter fixture and reads every value back through the
 * client. Accepted changes must reach the adapter; refused ones must leave it unchanged.
 */
#include "support/StandInAdapter.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/SystemSettingActions.h"

TEST_F(StandInAdapter, EverySettingMadeIsWhatTheAdapterHoldsAfterwards)
{
    SystemSettingActions actions(*client, UiSettings::Shared());
    EXPECT_TRUE(actions.SetSamplingPeriod("20").success);
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), 20);
    // Refused: 19 is below the 20 ms floor, 3600001 is past an hour, and the eight-character
    // "00000020" is refused even though its value is 20.
    for (const char* refused : {"19", "3600001", "00000020"}) {
        EXPECT_FALSE(actions.SetSamplingPeriod(refused).success) << refused;
    }
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), 20) << "a refused period changes nothing";

    EXPECT_TRUE(actions.SetServerAddress("factory.example.com").success);
    EXPECT_EQ(client->CLIENT_REQ_GETIP(), "factory.example.com");
    EXPECT_FALSE(actions.SetServerAddress("10.0.1").success);
    EXPECT_EQ(client->CLIENT_REQ_GETIP(), "factory.example.com");

    for (bool on : {false, true}) {
        actions.SetDataAnalysis(on);
        // The read must succeed before its flag is compared.
        ASSERT_TRUE(client->CLIENT_REQ_GETDATAANALYZEONOFF());
        EXPECT_EQ(client->dataAnalyzeOn(), on);
    }

    EXPECT_TRUE(actions.ChangeLanguage(true).success);
    ASSERT_TRUE(client->CLIENT_REQ_VERSIONLANGUAGE());
    EXPECT_EQ(client->language(), "English");
}
