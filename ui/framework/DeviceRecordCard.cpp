/*
 * Looks the record card's labels up once when it is built and later fills them from a DeviceInfo
 * through member pointers.
 */
#include "ui/framework/DeviceRecordCard.h"

#include "link/DeviceInfo.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/framework/DeviceRecordLabels.h"
#include "ui/framework/FindControl.h"

using namespace DuiLib;

DeviceRecordCard::DeviceRecordCard(CPaintManagerUI& pm)
{
    for (const DeviceRecordLabels::Label& shown : DeviceRecordLabels::kLabels) {
        // A label the skin lacks, or one of another class, gets no field, so Show touches only
        // labels that were found.
        if (CLabelUI* label = FindControl<CLabelUI>(pm, shown.name)) {
            m_fields.push_back({label, shown.text});
        }
    }
}

void DeviceRecordCard::Show(const DeviceInfo& record) const
{
    for (const Field& field : m_fields) {
        field.label->SetText(record.*field.text);
    }
}
