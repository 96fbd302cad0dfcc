#pragma once

#include <string>
#include <vector>

struct DeviceInfo;

namespace DuiLib {
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib

// The labels of the read-only device record card (DeviceRecordLabels) in one
// window, each with the record's field it shows. Labels the skin lacks are
// skipped.
class DeviceRecordCard {
public:
    DeviceRecordCard() = default;
    // Looks the card's labels up in `pm` once.
    explicit DeviceRecordCard(DuiLib::CPaintManagerUI& pm);

    // Shows the fields of `record` in their labels.
    void Show(const DeviceInfo& record) const;

private:
    struct Field {
        DuiLib::CLabelUI* label;
        std::string DeviceInfo::*text;
    };

    std::vector<Field> m_fields;
};
