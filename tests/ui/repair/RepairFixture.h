#pragma once

#include "RepairSample.h"
#include "link/DeviceInfo.h"
#include "platform/DriveMap.h"
#include "platform/qt/ScriptedDesktop.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/DialogFixture.h"

#include <QTemporaryDir>
#include <memory>

// Repair windows against a scripted adapter that knows device "DEV-7" and
// two alarms, with the device file in a drive of the test's own and a
// scripted desktop catching message boxes and file choosers.
class RepairFixture : public DialogFixture {
protected:
    static constexpr const char* kDevice = "DEV-7";

    void SetUp() override
    {
        DialogFixture::SetUp();
        ASSERT_TRUE(drive.isValid());
        SetDriveRoot('C', drive.path().toStdString());
        SetDriveRoot('D', drive.filePath("no-drive-d").toStdString());
        SetDesktop(desktop);
        UiSettings::Shared().keepRepairForm = true;
        Answer("CLIENT_REQ_DEVICEINFOLOCAL", "ADAPTER_REP_DEVICEINFOLOCAL", {{"uuid", kDevice}});
        Answer("CLIENT_REQ_ALARMS", "ADAPTER_REP_ALARMS",
            {{"alarms", {"EX1021 X+ limit", "SV0401 V-READY OFF"}}});
        ASSERT_TRUE(DeviceInfo::Save(Complete()));
    }

    void TearDown() override
    {
        SetDesktop(nullptr);
        SetDriveRoot('C', "");
        SetDriveRoot('D', "");
        DialogFixture::TearDown();
    }

    static DeviceInfo Complete() { return CompleteRecord(); }

    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& box : desktop->MessageBoxes()) {
            texts.push_back(box.text);
        }
        return texts;
    }

    // Creates `frame` as a top-level window of `width` x `height` at 30, 40.
    template<typename Frame> static void OpenAt(Frame& frame, int width, int height)
    {
        ASSERT_NE(frame.Create(nullptr, "repair", kDialogStyle, 0, 30, 40, width, height), nullptr);
        UiDriver::ProcessEvents();
    }

    QTemporaryDir drive;
    std::shared_ptr<ScriptedDesktop> desktop = std::make_shared<ScriptedDesktop>();
};
