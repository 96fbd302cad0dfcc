/*
 * Checks the machine category tables from MachineCategories::List, where false picks the Chinese
 * table and true the English one. Both tables must hold six categories with the same number of
 * types in each, and a sample of names must match exactly. Every Chinese string must be stored as
 * code page 936 bytes. Stored names are ANSI, so each comparison first converts them to UTF-8 to
 * match this file's literals.
 */
#include "ui/framework/MachineCategories.h"

#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

// Converts a whole list of code page 936 strings to UTF-8 in order, so a category's types can be
// compared with a literal vector in one EXPECT_EQ.
std::vector<std::string> ToUtf8(const std::vector<std::string>& ansi)
{
    std::vector<std::string> utf8;
    for (const std::string& text : ansi) {
        utf8.push_back(AnsiToUtf8(text));
    }
    return utf8;
}

} // namespace

TEST(MachineCategories, BothLanguagesHaveTheSameShape)
{
    const auto& chinese = MachineCategories::List(false);
    const auto& english = MachineCategories::List(true);
    // Types per category, index by index: six categories and 24 types in all, the first and last
    // holding one type each.
    const size_t typeCounts[] = {1, 11, 4, 5, 2, 1};
    ASSERT_EQ(chinese.size(), 6u);
    ASSERT_EQ(english.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(chinese[i].types.size(), typeCounts[i]) << i;
        EXPECT_EQ(english[i].types.size(), typeCounts[i]) << i;
    }
}

TEST(MachineCategories, NamesAreExactInBothLanguages)
{
    struct Case {
        size_t category;
        bool english;
        const char* name;
        std::vector<std::string> types;
    };
    const Case cases[] = {
        {0, false, "请选择......", {"请选择......"}},
        {0, true, "Please choose......", {"Please choose......"}},
        {1, true, "Metal Machining",
            {"Lathe", "Drilling Machine", "Boring Machine", "Grinding Machine", "Milling Machine",
                "Planing Machine", "Broaching Machine", "Gear Machining", "Thread Machining",
                "Electromachining", "Cut-off Machining"}},
        {2, true, "Metal Forming",
            {"Bending Machine", "Modular Punching Machine", "Tube Bender", "Turrent Punch Press"}},
        {2, false, "金属成型类", {"折弯机", "组合冲床", "弯管机", "回转头压力机"}},
        {3, false, "数控特种加工类", {"线（电极）切割", "电火花加工", "火焰切割", "激光", "专用组合机床"}},
        {4, true, "Non-processing Machine",
            {"Automatic Assembly Machine", "Multi-coordinate Measuring Machine"}},
        {5, false, "其他", {"其他"}},
    };
    for (const Case& c : cases) {
        const MachineCategory& category = MachineCategories::List(c.english)[c.category];
        EXPECT_EQ(AnsiToUtf8(category.name), c.name);
        EXPECT_EQ(ToUtf8(category.types), c.types) << c.name;
    }
}

TEST(MachineCategories, ChineseNamesAreHeldInCodePage936)
{
    const auto check = [](const std::string& ansi) {
        // ASCII text converts to itself, so a changed result shows the string holds non-ASCII
        // bytes. The round trip must give back the same bytes, and no '?' may stand in the stored
        // text.
        EXPECT_NE(AnsiToUtf8(ansi), ansi) << "not converted: " << ansi;
        EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi);
        EXPECT_EQ(ansi.find('?'), std::string::npos) << AnsiToUtf8(ansi);
    };
    for (const MachineCategory& category : MachineCategories::List(false)) {
        check(category.name);
        for (const std::string& type : category.types) {
            check(type);
        }
    }
}
