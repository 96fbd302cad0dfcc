#pragma once

#include "ui/framework/DialogSlot.h"
#include "ui/framework/KdFrameBase.h"
#include "ui/settings/KdCloudSetAnalyseFrame.h"
#include "ui/settings/KdCloudSetLockFrame.h"
#include "ui/settings/KdCloudSysDataSamleFrame.h"
#include "ui/settings/KdCloudSysFabrioFrame.h"
#include "ui/settings/KdCloudSysLangFrame.h"

// The "System Setup" menu of the panel models: F1 language, F2 server
// address, F3 sampling period, F4 data analysis, F5 version lock, each a
// modal dialog over the menu; F7 returns.
class KdCloudSystemFrame final : public KdFrameBase {
public:
    KdCloudSystemFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudSystemFrame"; }
    void InitWindow() override;

    // Where the menu's dialogs open: over the whole menu, sized by model.
    static DialogGeometry EntryGeometry(const std::string& model);

    // The open dialog of an entry, or null (tests look into them).
    KdCloudSysLangFrame* LanguageDialog() const { return m_language.Get(); }
    KdCloudSysFabrioFrame* AddressDialog() const { return m_address.Get(); }
    KdCloudSysDataSamleFrame* PeriodDialog() const { return m_period.Get(); }
    KdCloudSetAnalyseFrame* AnalysisDialog() const { return m_analysis.Get(); }
    KdCloudSetLockFrame* LockDialog() const { return m_lock.Get(); }

private:
    void OpenLanguage();
    void OpenAddress();
    void OpenPeriod();
    void OpenAnalysis();
    void OpenLock();
    template<typename Dialog> void Open(DialogSlot<Dialog>& slot, const char* windowName);

    DialogSlot<KdCloudSysLangFrame> m_language;
    DialogSlot<KdCloudSysFabrioFrame> m_address;
    DialogSlot<KdCloudSysDataSamleFrame> m_period;
    DialogSlot<KdCloudSetAnalyseFrame> m_analysis;
    DialogSlot<KdCloudSetLockFrame> m_lock;
};
