/*
 * Checks that PushScheduler::Tick queues one notice into the PushQueue for each whole interval
 * passed since its start time. The notices rotate through announcements, downloads and state
 * notices, and a long gap queues no more than one round. PushQueue drops everything when disabled
 * and keeps only the newest kCapacity notices.
 */
#include "tools/adapter-sim/PushScheduler.h"

#include "SimFixture.h"

using nlohmann::json;

class PushSchedulerTest : public SimFixture { };

TEST_F(PushSchedulerTest, OneNoticePerIntervalInRotation)
{
    PushScheduler scheduler(std::chrono::seconds(10), now);
    // Nine seconds is short of the ten-second interval, so nothing is due yet.
    EXPECT_EQ(scheduler.Tick(now + std::chrono::seconds(9), state, pushes), 0u);

    std::vector<json> notices;
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(scheduler.Tick(now + std::chrono::seconds(10 * i), state, pushes), 1u) << i;
        // A zero wait takes the notice just queued without blocking.
        notices.push_back(*pushes.Pop(std::chrono::milliseconds(0)));
    }
    int announcementsWithLink = 0, announcementsWithout = 0, downloadsOk = 0, downloadsFailed = 0, states = 0;
    for (const json& notice : notices) {
        if (notice["ID"] == "WBS_PUB_MSG") {
            EXPECT_TRUE(notice["content_cn"].is_string());
            EXPECT_TRUE(notice["content_en"].is_string());
            EXPECT_TRUE(notice["pic"].is_string());
            (notice["url"] == "" ? announcementsWithout : announcementsWithLink)++;
        } else if (notice["ID"] == "KDFILE_DOWNLOAD") {
            EXPECT_TRUE(notice["FileName"].is_string());
            (notice["Result"] == true ? downloadsOk : downloadsFailed)++;
        } else if (notice["ID"] == "SUNSERVICE_PUB_MSG") {
            EXPECT_TRUE(notice["status"].is_number_integer());
            EXPECT_FALSE(notice.contains("password")) << "only start and stop notices carry the password";
            ++states;
        } else {
            ADD_FAILURE() << notice;
        }
    }
    // Ten notices must include every kind and both outcomes of announcements and downloads.
    EXPECT_GT(announcementsWithLink, 0);
    EXPECT_GT(announcementsWithout, 0);
    EXPECT_GT(downloadsOk, 0);
    EXPECT_GT(downloadsFailed, 0);
    EXPECT_GT(states, 0);
}

TEST_F(PushSchedulerTest, LongPauseQueuesAtMostOneRound)
{
    PushScheduler scheduler(std::chrono::seconds(1), now);
    // An hour at one second per interval makes 3600 notices due, but only one round is queued.
    EXPECT_EQ(scheduler.Tick(now + std::chrono::hours(1), state, pushes), PushScheduler::kRoundLength);
    // The capped backlog is not owed later: the same time yields nothing, and only the next whole
    // second yields one.
    EXPECT_EQ(scheduler.Tick(now + std::chrono::hours(1), state, pushes), 0u);
    EXPECT_EQ(scheduler.Tick(now + std::chrono::hours(1) + std::chrono::seconds(1), state, pushes), 1u);
}

TEST(PushQueueTest, DisabledQueueDropsAndFullQueueKeepsTheNewest)
{
    PushQueue disabled(false);
    disabled.Push({{"ID", "x"}});
    EXPECT_EQ(disabled.Size(), 0u);

    PushQueue queue;
    for (size_t i = 0; i < PushQueue::kCapacity + 3; ++i)
        queue.Push({{"n", i}});
    EXPECT_EQ(queue.Size(), PushQueue::kCapacity);
    // The three oldest, numbered 0 to 2, were pushed out, so the head is 3.
    EXPECT_EQ((*queue.Pop(std::chrono::milliseconds(0)))["n"], 3);
    queue.Close();
    // After Close, Pop returns nothing although notices are still queued.
    EXPECT_FALSE(queue.Pop(std::chrono::seconds(5)));
}
