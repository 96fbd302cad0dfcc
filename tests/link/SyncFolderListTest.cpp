/*
 * Tests how SyncFolderList parses the adapter's folder list and how it refreshes through
 * AdapterClient against a FakeAdapter. Text fields are converted with Utf8ToAnsi, and keys of the
 * wrong type keep their initial values. A failed refresh empties the list without printing
 * anything, while a malformed reply is reported and leaves the list empty.
 */
#include "link/SyncFolderList.h"

#include "FakeAdapter.h"
#include "link/AdapterClient.h"
#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

TEST(SyncFolderList, ReadsEachFolderAndKeepsInitialValuesForMistypedKeys)
{
    SyncFolderList list;
    list.Parse(R"({"ID":"ADAPTER_REP_PANCLOUDLOCALLIST","Items":[
        {"RepoId":"r1","RepoName":"程序","WorkTree":"/cnc/程序","AutoSync":true,"SyncLocal":true,"SyncState":5,
         "SyncError":"disk full","RepoSize":"12MB","RepoPermission":"rw"},
        {"RepoId":7,"AutoSync":"yes","SyncState":"3","RepoSize":"1KB"}]})");
    ASSERT_EQ(list.folders().size(), 2u);
    const SyncFolder& first = list.folders()[0];
    EXPECT_EQ(first.repoId, "r1");
    EXPECT_EQ(first.repoName, Utf8ToAnsi("程序"));
    EXPECT_EQ(first.workTree, Utf8ToAnsi("/cnc/程序"));
    EXPECT_TRUE(first.autoSync);
    EXPECT_TRUE(first.syncLocal);
    EXPECT_EQ(first.syncState, 5);
    EXPECT_EQ(first.syncError, "disk full");
    EXPECT_EQ(first.repoPermission, "rw");
    // The second item gives RepoId as a number and AutoSync and SyncState as strings, so those
    // fields stay at their initial values while the well-typed RepoSize is still read.
    const SyncFolder& second = list.folders()[1];
    EXPECT_EQ(second.repoId, "");
    EXPECT_FALSE(second.autoSync);
    EXPECT_EQ(second.syncState, 0);
    EXPECT_EQ(second.repoSize, "1KB");
}

TEST(SyncFolderList, RefreshAsksTheAdapterAndEmptiesTheListWhenTheRequestFails)
{
    FakeAdapter adapter([](const std::string&) {
        return std::string(
            R"({"ID":"ADAPTER_REP_PANCLOUDLOCALLIST","Items":[{"RepoId":"a"},{"RepoId":"b"}]})");
    });
    FakeProcesses processes {"KdCloudAdapter.exe", "Corvane.exe"};
    AdapterClient client(processes.Options(adapter));
    SyncFolderList list;
    list.Refresh(client);
    ASSERT_EQ(list.folders().size(), 2u);
    EXPECT_EQ(list.folders()[1].repoId, "b");

    // With no processes running the client sends nothing, so the second Refresh fails and must
    // leave no stale folders behind.
    processes.StopAll();
    testing::internal::CaptureStdout();
    list.Refresh(client);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(list.folders().empty());
}

TEST(SyncFolderList, MalformedTextKeepsNothingAndIsReported)
{
    SyncFolderList list;
    testing::internal::CaptureStdout();
    list.Parse(R"({"Items":{"RepoId":"a"}})");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Items"), std::string::npos);
    EXPECT_TRUE(list.folders().empty());
}
