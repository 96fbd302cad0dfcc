/*
 * Checks the logic behind repair requests, with no windows involved. It covers how alarms are
 * gathered into a 200-byte content text, and which form items count as missing or wrong, in
 * English and in the ANSI-converted Chinese texts. It also covers how the two class texts come
 * from the record, and how the QR text and the report JSON are built. Every test starts from
 * CompleteRecord and changes only the items it is about, so each expectation traces back to that
 * change.
 */
#include "RepairSample.h"
#include "link/DeviceInfo.h"
#include "platform/TextEncoding.h"
#include "ui/repair/AlarmText.h"
#include "ui/repair/RepairChecks.h"
#include "ui/repair/RepairPayload.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// `n` copies of a three-byte character.
std::string Chinese(std::size_t n)
{
    // Each copy adds three UTF-8 bytes, so Chinese(66) is 198 bytes and Chinese(1) is 3; the alarm
    // cases below use this to land just under or just over 200.
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += "报";
    }
    return text;
}

} // namespace

// Gather walks the alarms from the front, writes the ones it takes in reverse order and puts ';'
// after each. {a100, b100} fills 200 exactly yet yields 202 bytes, so these cases show the
// separators are not counted. Once one alarm does not fit, later ones are dropped too, even "d",
// which alone would fit.
TEST(AlarmText, TakesWholeLeadingAlarmsUpTo200BytesLastFirst)
{
    struct Case {
        const char* what;
        std::vector<std::string> alarms;
        std::string expected;
    };
    const std::string a100(100, 'a');
    const std::string b100(100, 'b');
    const Case cases[] = {
        {"none", {}, ""},
        {"two that fill 200 exactly", {a100, b100}, b100 + ";" + a100 + ";"},
        {"a third one byte over is left out, and so is what follows", {a100, b100, "c", "d"},
            b100 + ";" + a100 + ";"},
        {"a first alarm over the limit leaves nothing", {std::string(201, 'x'), "y"}, ""},
        // 66 characters of three bytes are 198 bytes; the next alarm of one
        // character would make 201. A cut at byte 200 would split it.
        {"counted in bytes, never split", {Chinese(66), Chinese(1)}, Chinese(66) + ";"},
        {"an alarm cut short inside a character loses the broken bytes", {"ALM" + Chinese(1).substr(0, 2)},
            "ALM;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AlarmText::Gather(c.alarms), c.expected) << c.what;
    }
}

// An empty device id gives only the device-id warning, even for a complete record. Otherwise the
// empty required items follow "Empty parameters: " in a fixed order. The last argument picks
// English (true) or the Chinese text passed through Utf8ToAnsi.
TEST(RepairChecks, FormListsEmptyRequiredItemsAfterTheDeviceId)
{
    DeviceInfo record = CompleteRecord();
    EXPECT_EQ(RepairChecks::FormCheck("DEV1", record, true), "");
    EXPECT_EQ(RepairChecks::FormCheck("", record, true), RepairChecks::DeviceIdWarning(true));
    record.model.clear();
    record.contactName.clear();
    EXPECT_EQ(RepairChecks::FormCheck("DEV1", record, true), "Empty parameters: Model, Name");
    EXPECT_EQ(RepairChecks::FormCheck("DEV1", record, false), Utf8ToAnsi("以下参数为空：型号、报修人姓名"));
    EXPECT_EQ(RepairChecks::MissingItems(record, false), Utf8ToAnsi("型号、报修人姓名"));
    // An all-empty record lists six items, which is the full required set and its order; brand and
    // type text are not among them.
    EXPECT_EQ(RepairChecks::MissingItems(DeviceInfo {}, true),
        "Model, Manufacturer, Enterprise user, Name, Telephone number, Repair receiver's phone");
}

// The phone cases show both numbers must have exactly eleven digits: ten or twelve fail, and
// CompleteRecord's 13800000000 passes. An e-mail is checked only when present. Empty required
// items also count as errors here, under "Error parameters: ".
TEST(RepairChecks, SendCheckRefusesBadPhonesAndMailButNotAnEmptyMail)
{
    struct Case {
        const char* what;
        void (*change)(DeviceInfo&);
        const char* english;
    };
    const Case cases[] = {
        {"complete", [](DeviceInfo&) {}, ""},
        {"empty e-mail passes", [](DeviceInfo& r) { r.email.clear(); }, ""},
        {"bad e-mail", [](DeviceInfo& r) { r.email = "li@nowhere"; }, "Error parameters: Email"},
        {"ten digits", [](DeviceInfo& r) { r.contactPhone = "1380000000"; },
            "Error parameters: Telephone number"},
        {"twelve digits", [](DeviceInfo& r) { r.serviceNum = "139000000000"; },
            "Error parameters: Repair receiver's phone"},
        {"model and name", [](DeviceInfo& r) { r.model.clear(), r.contactName.clear(); },
            "Error parameters: Model, Name"},
    };
    for (const Case& c : cases) {
        DeviceInfo record = CompleteRecord();
        c.change(record);
        EXPECT_EQ(RepairChecks::SendCheck(record, true), c.english) << c.what;
    }
    DeviceInfo record = CompleteRecord();
    record.model.clear();
    EXPECT_EQ(RepairChecks::SendCheck(record, false), Utf8ToAnsi("以下参数错误：型号"));
}

// With the second argument true, category 2 and typeDetail 0 give a fixed class pair, and the free
// typeMachine text is ignored. With it false, that free text becomes class1 and class2 stays
// empty. TypeText joins the two classes with a space.
TEST(RepairPayload, ClassesFollowTheModel)
{
    DeviceInfo record = CompleteRecord();
    record.category = 2;
    record.typeDetail = 0;
    record.typeMachine = "Free text";
    const RepairPayload::Classes desktop = RepairPayload::ClassesOf(record, true, true);
    EXPECT_EQ(desktop.class1, "Metal Forming");
    EXPECT_EQ(desktop.class2, "Bending Machine");
    EXPECT_EQ(RepairPayload::TypeText(record, true, true), "Metal Forming Bending Machine");
    const RepairPayload::Classes panel = RepairPayload::ClassesOf(record, false, true);
    EXPECT_EQ(panel.class1, "Free text");
    EXPECT_EQ(panel.class2, "");
    record.category = 0;
    EXPECT_EQ(RepairPayload::ClassesOf(record, true, true).class1, "") << "\"please choose\" is no category";
    EXPECT_EQ(RepairPayload::TypeText(record, true, true), "");
}

// Keys come out in alphabetical order with no whitespace. The ANSI company and content are written
// back as UTF-8, and unset items such as address or email appear as empty strings. The classes
// come from the passed pair, not from the record's type text.
TEST(RepairPayload, QrTextIsCompactSortedUtf8)
{
    DeviceInfo record = CompleteRecord();
    record.company = Utf8ToAnsi("铿朵工厂");
    const std::string text = RepairPayload::QrText("DEV1", record, {"T", ""}, Utf8ToAnsi("报警;"));
    EXPECT_EQ(text,
        "{\"address\":\"\",\"agent\":\"\",\"brand\":\"KD\",\"class1\":\"T\",\"class2\":\"\",\"company\":"
        "\"铿朵工厂\","
        "\"content\":\"报警;\",\"email\":\"\",\"manufacturingCode\":\"\",\"model\":\"VMC-850\",\"name\":"
        "\"Li\","
        "\"phone\":\"13800000000\",\"producer\":\"Maker\",\"receiverphone\":\"13900000000\",\"uuid\":"
        "\"DEV1\"}");
}

// Each attachment tuple maps, in order, to bucketname, filename, md5name and filesize, and the
// list keeps the order it was given. With no attachments the attachments member is empty.
TEST(RepairPayload, ReportCarriesTheAttachmentsInOrder)
{
    const nlohmann::json report = RepairPayload::Report(
        "DEV1", CompleteRecord(), {"T", ""}, "spindle", {{"b", "f1", "m1", 10}, {"b", "f2", "m2", 20}});
    EXPECT_EQ(report["kdclient"], "kddevice");
    EXPECT_EQ(report["content"], "spindle");
    ASSERT_EQ(report["attachments"].size(), 2u);
    EXPECT_EQ(report["attachments"][1],
        nlohmann::json({{"bucketname", "b"}, {"filename", "f2"}, {"md5name", "m2"}, {"filesize", 20}}));
    EXPECT_TRUE(RepairPayload::Report("DEV1", CompleteRecord(), {}, "", {})["attachments"].empty());
}
