#pragma once

#include "ui/framework/DialogSlot.h"
#include "ui/repair/KdCloudFixRecordFrame.h"
#include "ui/repair/KdOnlineFixLocalPostFrame.h"
#include "ui/repair/KdOnlineFixPostByCodeFrame.h"
#include "ui/repair/KeyAwareFrame.h"

// The "Service & Repair" menu of the panel models: F1 report from the
// device, F2 report by QR code, F3 repair records, F7 back. Its dialogs open
// over the menu's corner, at sizes that depend on whether a key or a click
// opened them.
class KdCloudFixRegFrame final : public KeyAwareFrame {
public:
    KdCloudFixRegFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudFixRegFrame"; }
    void InitWindow() override;

    // Where the device and contact form opens, by model and by whether a
    // key or a click opened it. The window then takes its skin's size, which
    // is the key's.
    static DialogGeometry FormGeometry(const std::string& model, bool byKey);

    KdOnlineFixLocalPostFrame* FormDialog() const { return m_form.Get(); }
    KdOnlineFixPostByCodeFrame* CodeDialog() const { return m_code.Get(); }
    KdCloudFixRecordFrame* RecordsDialog() const { return m_records.Get(); }

private:
    void OpenForm();
    void OpenCode();
    void OpenRecords();

    DialogSlot<KdOnlineFixLocalPostFrame> m_form;
    DialogSlot<KdOnlineFixPostByCodeFrame> m_code;
    DialogSlot<KdCloudFixRecordFrame> m_records;
};
