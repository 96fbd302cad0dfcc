#pragma once

#include "platform/Clock.h"
#include "platform/ManualClock.h"
#include "support/ProgramSkins.h"
#include "support/ScriptedAdapter.h"
#include "support/TestSettings.h"
#include "support/UiDriver.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/framework/DialogSlot.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Panel dialogs drawn from the program's own skins, answered by a scripted
// adapter, with a clock that moves only when told to.
class DialogFixture : public testing::Test {
protected:
    static constexpr uint32_t kStartTick = 1000000;

    void SetUp() override
    {
        ASSERT_TRUE(skins.Found()) << skins.Folder();
        clock->SetTickCount(kStartTick);
        SetClock(clock);
        UseModelAndLanguage("PX10", "English");
    }

    void TearDown() override { SetClock(nullptr); }

    // Opens `frame` as a top-level window the size of a panel dialog.
    template<typename Frame> static void Open(Frame& frame)
    {
        ASSERT_NE(frame.Create(nullptr, "dialog", kDialogStyle, 0, 0, 0, 800, 523), nullptr);
        UiDriver::ProcessEvents();
    }

    // A reply the adapter gives to request `id`: reply ID `replyId` with `fields`.
    void Answer(
        const std::string& id, const std::string& replyId, nlohmann::json fields = nlohmann::json::object())
    {
        fields["ID"] = replyId;
        adapter.Reply(id, std::move(fields));
    }

    // The requests of type `id` received so far.
    std::vector<nlohmann::json> Sent(const std::string& id) const
    {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& request : adapter.Requests()) {
            if (request.is_object() && request.value("ID", "") == id) {
                found.push_back(request);
            }
        }
        return found;
    }

    // The text colour of a label, 0 when there is no such label.
    static DuiLib::DWORD TextColour(const UiDriver& ui, const std::string& name)
    {
        const auto* label = dynamic_cast<const DuiLib::CLabelUI*>(ui.Find(name));
        return label != nullptr ? label->GetTextColor() : 0;
    }

    ProgramSkins skins;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    ScriptedAdapter adapter;
};
