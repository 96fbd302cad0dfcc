/*
 * Tests DiagnosticsReport::Collect. It gathers named files from sources set up under a temporary
 * root: a fake adapter and process list, an event log folder, a crash folder and a device record.
 * The fixture turns the collected entries into a name-to-content map so each file can be looked up
 * by name. MaskDeviceRecord is checked on its own for which fields it hides and which it keeps.
 */
#include "app/DiagnosticsReport.h"

#include "link/FakeAdapter.h"
#include "platform/EventLog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class DiagnosticsReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, giving each run its own folder.
        std::string pattern = (fs::temp_directory_path() / "dadovizud-diag-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_sources.crashFolder = (m_root / "crash").string() + "/";
        m_sources.deviceFile = (m_root / "Device.json").string();
        m_sources.logFolder = (m_root / "state").string();
        fs::create_directories(m_root / "crash");
    }
    void TearDown() override { fs::remove_all(m_root); }

    std::map<std::string, std::string> Collect() const
    {
        std::map<std::string, std::string> files;
        // An entry whose name repeats an earlier one overwrites it in the map.
        for (auto& [name, content] : DiagnosticsReport::Collect(m_sources)) {
            files[name] = content;
        }
        return files;
    }

    fs::path m_root;
    DiagnosticsReport::Sources m_sources;
};

} // namespace

TEST_F(DiagnosticsReportTest, NamesTheModelTheReplyTimeTheLogTailTheCrashReportsAndTheMaskedDevice)
{
    // Every request gets the same version-and-language reply, which the report shows as the model
    // and language.
    FakeAdapter adapter([](const std::string&) {
        return json {{"ID", "ADAPTER_REP_VERSIONLANGUAGE"}, {"cncversion", "PX20"}, {"language", "English"}}
            .dump();
    });
    // Only the adapter process is listed as running, so the report shows the adapter running and
    // the CNC software not.
    FakeProcesses processes {"KdCloudAdapter.exe"};
    m_sources.adapter = processes.Options(adapter);
    // With a limit of two lines, only the last two of the three events written below reach
    // log.txt.
    m_sources.logLines = 2;
    EventLog log;
    std::string error;
    ASSERT_TRUE(log.Open(m_sources.logFolder, error)) << error;
    for (const char* event : {"start", "adapter lost", "adapter found again"}) {
        log.Write(event);
    }
    // Only the file named like a crash report is copied into crash/. The Device.json in the same
    // folder is left out.
    std::ofstream(m_root / "crash" / "2026-01-02T03-04-05_KdCloudAdapterUI_4.1.3.dmp") << "signal: 11";
    std::ofstream(m_root / "crash" / "Device.json") << "not a report";
    std::ofstream(m_sources.deviceFile)
        << json {{"Brand", "Kd"}, {"ContactPhone", "13812345678"}, {"Email", "li.wei@example.com"}}.dump();

    std::map<std::string, std::string> files = Collect();

    const std::string& about = files["about.txt"];
    EXPECT_NE(about.find(std::string("DaDovizud ") + DADOVIZUD_VERSION), std::string::npos) << about;
    EXPECT_NE(about.find("adapter answers: yes, in "), std::string::npos) << about;
    EXPECT_NE(about.find("model: PX20\nlanguage: English\n"), std::string::npos) << about;
    EXPECT_NE(about.find("adapter (KdCloudAdapter): running"), std::string::npos) << about;
    EXPECT_NE(about.find("CNC software (Corvane): not running"), std::string::npos) << about;
    EXPECT_NE(about.find("drive C: "), std::string::npos) << about;

    EXPECT_EQ(files["log.txt"].find("start"), std::string::npos);
    EXPECT_NE(files["log.txt"].find("adapter lost\n"), std::string::npos);
    EXPECT_NE(files["log.txt"].find("adapter found again\n"), std::string::npos);

    EXPECT_EQ(files["crash/2026-01-02T03-04-05_KdCloudAdapterUI_4.1.3.dmp"], "signal: 11");
    EXPECT_EQ(files.count("crash/Device.json"), 0u);

    const json device = json::parse(files["Device.json"]);
    EXPECT_EQ(device["Brand"], "Kd");
    // The 11-digit phone keeps its last two digits and shows stars for the rest, 11 characters in
    // all. The mail keeps its first letter and its domain, with one star for each of the other
    // five letters.
    EXPECT_EQ(device["ContactPhone"], "*********78");
    EXPECT_EQ(device["Email"], "l*****@example.com");
}

TEST_F(DiagnosticsReportTest, SaysSoWhenTheAdapterIsAbsentOrDoesNotAnswerProperly)
{
    // The adapter replies only garbage, so even a running adapter gives no usable answer.
    FakeAdapter adapter([](const std::string&) { return std::string("garbage"); });
    struct Case {
        std::initializer_list<std::string> running;
        std::string expected;
    };
    // With no process running, the adapter is not asked at all. With it running, the 500 ms passed
    // to Options appears in the message.
    const Case cases[] = {
        {{}, "adapter answers: not asked, it does not run\nmodel: unknown\n"},
        {{"KdCloudAdapter.exe", "Corvane.exe"}, "adapter answers: no (no usable reply within 500 ms)\n"},
    };
    for (const Case& c : cases) {
        FakeProcesses processes(c.running);
        m_sources.adapter = processes.Options(adapter, 500);
        std::map<std::string, std::string> files = Collect();
        EXPECT_NE(files["about.txt"].find(c.expected), std::string::npos) << files["about.txt"];
        // No device file exists in either case, so no Device.json is collected.
        EXPECT_EQ(files.count("Device.json"), 0u);
    }
}

TEST(MaskDeviceRecordTest, HidesPhonesAndMailboxesButKeepsTheRest)
{
    struct Case {
        std::string phone;
        std::string email;
        std::string maskedPhone;
        std::string maskedEmail;
    };
    // Each phone digit but the last two becomes a star, and separators stay. Addresses split by ';
    // ' each keep their first letter and domain, with one star per further letter. A one-digit
    // phone, or text without '@', stays as it is.
    const Case cases[] = {
        {"0571-8888 1234", "a@b.cn", "****-**** **34", "a@b.cn"},
        {"", "wang@kd.com; li@kd.com", "", "w***@kd.com; l*@kd.com"},
        {"7", "no address", "7", "no address"},
    };
    for (const Case& c : cases) {
        const json masked = json::parse(DiagnosticsReport::MaskDeviceRecord(
            json {{"ContactPhone", c.phone}, {"Email", c.email}, {"Address", "Road 12"}}.dump()));
        EXPECT_EQ(masked["ContactPhone"], c.maskedPhone);
        EXPECT_EQ(masked["Email"], c.maskedEmail);
        EXPECT_EQ(masked["Address"], "Road 12");
    }
    // Text that is not valid JSON must still not show the phone digits.
    const std::string broken = DiagnosticsReport::MaskDeviceRecord("{\"ContactPhone\": \"13812345678\"");
    EXPECT_EQ(broken.find("1381"), std::string::npos);
}
