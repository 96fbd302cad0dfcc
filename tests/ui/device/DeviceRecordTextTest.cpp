/*
 * Checks the pure text rules behind the device dialogs against tables of cases.
 * DeviceRecordText::FitToLimit cuts ANSI text to 32 bytes, DeviceRecordText::MissingItems names
 * unfilled required items in English or Chinese, and DeviceFormCheck::Check names refused contact
 * fields.
 */
#include "ui/device/DeviceRecordText.h"

#include "link/DeviceInfo.h"
#include "platform/TextEncoding.h"
#include "ui/device/DeviceFormCheck.h"

#include <gtest/gtest.h>

TEST(DeviceRecordText, FieldsAreCutAtTheLastWholeCharacterWithin32Bytes)
{
    const std::string han = Utf8ToAnsi("中"); // two bytes
    struct Case {
        std::string text;
        std::string kept;
    };
    // Worked cases: 31 "a" plus a two-byte character would need 33 bytes, so that character and
    // the "b" go. With 30 "a" it ends at exactly 32 and only "b" goes. Seventeen two-byte
    // characters are 34 bytes, so 16 remain.
    const Case cases[] = {
        {std::string(40, 'a'), std::string(32, 'a')},
        {std::string(32, 'a'), std::string(32, 'a')},
        // The character that would straddle the limit goes whole.
        {std::string(31, 'a') + han + "b", std::string(31, 'a')},
        {std::string(30, 'a') + han + "b", std::string(30, 'a') + han},
        {[&] {
             std::string text;
             for (int i = 0; i < 17; ++i) {
                 text += han;
             }
             return text;
         }(),
            [&] {
                std::string text;
                for (int i = 0; i < 16; ++i) {
                    text += han;
                }
                return text;
            }()},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceRecordText::FitToLimit(c.text), c.kept) << AnsiToUtf8(c.text);
        EXPECT_LE(DeviceRecordText::FitToLimit(c.text).size(), 32u);
    }
}

TEST(DeviceRecordText, MissingItemsAreJoinedWithoutATrailingSeparator)
{
    // Brand stays empty yet is never listed. The empty record shows the required items and their
    // order: model, manufacturer, company, contact name, contact phone, service number.
    DeviceInfo record;
    record.company = "KD";
    record.contactName = "Li";
    record.contactPhone = "13800000000";
    record.serviceNum = "13900000000";
    EXPECT_EQ(DeviceRecordText::MissingItems(record, true), "Model, Manufacturer");
    EXPECT_EQ(DeviceRecordText::MissingItems(record, false), Utf8ToAnsi("型号、生产商"));
    record.model = "M";
    record.manufacturer = "P";
    EXPECT_EQ(DeviceRecordText::MissingItems(record, true), "");
    EXPECT_EQ(DeviceRecordText::MissingItems(DeviceInfo {}, true),
        "Model, Manufacturer, Enterprise user, Name, Telephone number, Repair receiver's phone");
}

TEST(DeviceFormCheck, RefusedFieldsAreNamedInOrder)
{
    struct Case {
        const char* email;
        const char* phone;
        const char* servicePhone;
        bool english;
        std::string message; // UTF-8
    };
    // Empty fields pass, so each contact field is optional; refused ones are named in the order
    // e-mail, phone, service phone, after a prefix in the chosen language.
    const Case cases[] = {
        {"", "", "", true, ""},
        {"li@kd.com", "13800000000", "13900000000", true, ""},
        {"li@kdcom", "", "", true, "Error parameters: Email"},
        {"", "1380000000", "", true, "Error parameters: Telephone number"},
        {"x", "1", "2", true, "Error parameters: Email, Telephone number, Repair receiver's phone"},
        {"x", "", "2", false, "以下参数错误：邮箱、报修接收人手机号"},
    };
    for (const Case& c : cases) {
        const DeviceFormCheck::Result result
            = DeviceFormCheck::Check(c.email, c.phone, c.servicePhone, c.english);
        EXPECT_EQ(AnsiToUtf8(result.message), c.message)
            << c.email << " " << c.phone << " " << c.servicePhone;
        // Passed is true exactly when the message is empty.
        EXPECT_EQ(result.Passed(), c.message.empty());
    }
}
