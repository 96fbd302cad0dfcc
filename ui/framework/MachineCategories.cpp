/*
 * Holds the Chinese and English machine category lists as UTF-8 literals and converts each to ANSI
 * once. List builds both converted tables lazily in function-local statics and returns a reference
 * to one of them.
 */
#include "ui/framework/MachineCategories.h"

#include "platform/TextEncoding.h"

namespace {

// The lists as written in the sources, in UTF-8.
std::vector<MachineCategory> ChineseSource()
{
    // Row 0 is the selection prompt and the last row is the catch-all. The English list mirrors
    // this order row for row, since the same positions index both lists.
    return {
        {"请选择......", {"请选择......"}},
        {"金属切削类",
            {"车床", "钻床", "镗床", "磨床", "铣床", "刨床", "拉床", "齿轮加工", "螺纹加工", "电加工",
                "切断加工"}},
        {"金属成型类", {"折弯机", "组合冲床", "弯管机", "回转头压力机"}},
        {"数控特种加工类", {"线（电极）切割", "电火花加工", "火焰切割", "激光", "专用组合机床"}},
        {"非加工设备", {"自动装配机", "多坐标测量机"}},
        {"其他", {"其他"}},
    };
}

std::vector<MachineCategory> EnglishSource()
{
    return {
        {"Please choose......", {"Please choose......"}},
        {"Metal Machining",
            {"Lathe", "Drilling Machine", "Boring Machine", "Grinding Machine", "Milling Machine",
                "Planing Machine", "Broaching Machine", "Gear Machining", "Thread Machining",
                "Electromachining", "Cut-off Machining"}},
        {"Metal Forming",
            {"Bending Machine", "Modular Punching Machine", "Tube Bender", "Turrent Punch Press"}},
        {"Non-traditional Machining",
            {"Wire EDM", "EDM", "Flame Cutting", "Laser", "Dedicated Modular Machine"}},
        {"Non-processing Machine", {"Automatic Assembly Machine", "Multi-coordinate Measuring Machine"}},
        {"Others", {"Others"}},
    };
}

std::vector<MachineCategory> ToAnsi(const std::vector<MachineCategory>& utf8)
{
    std::vector<MachineCategory> converted;
    converted.reserve(utf8.size());
    // Each name and each type is converted separately, so category and type positions stay
    // unchanged.
    for (const MachineCategory& category : utf8) {
        MachineCategory ansi {Utf8ToAnsi(category.name), {}};
        ansi.types.reserve(category.types.size());
        for (const std::string& type : category.types) {
            ansi.types.push_back(Utf8ToAnsi(type));
        }
        converted.push_back(std::move(ansi));
    }
    return converted;
}

} // namespace

const std::vector<MachineCategory>& MachineCategories::List(bool english)
{
    // Both tables are converted on the first call, whichever language is requested, because
    // control passes both static declarations.
    static const std::vector<MachineCategory> chinese = ToAnsi(ChineseSource());
    static const std::vector<MachineCategory> englishList = ToAnsi(EnglishSource());
    return english ? englishList : chinese;
}
