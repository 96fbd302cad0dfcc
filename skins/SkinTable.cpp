/*
 * Describes, in one table built on first use, every skinned window: its class, face, skin page,
 * which variants its skin files come in, the page element it is embedded as, the control names it
 * lists and its drawn elements. The name helpers only collect constants from the windows' skin
 * headers, combined by Join and repeated per row by Lines. Find and FindEmbedded search the table
 * in order; Files expands a window into skin file names over the models of its face and both
 * languages, and KeyImages lists each panel model's soft-key images.
 */
#include "skins/SkinTable.h"

#include "ui/account/DataManagePageSkin.h"
#include "ui/account/KdCloudDataManageFrameSkin.h"
#include "ui/binding/BindAdminDialogSkin.h"
#include "ui/binding/KdCloudBindFrameSkin.h"
#include "ui/binding/KdCloudBindManageFrameSkin.h"
#include "ui/charts/KdDataAnalyzeFrameSkin.h"
#include "ui/device/KdCloudCheckDevInfoFrameSkin.h"
#include "ui/device/KdCloudDevInfoFrameSkin.h"
#include "ui/drive/DrivePageSkin.h"
#include "ui/drive/KdSetKdDriveFrameSkin.h"
#include "ui/drive/KdSyncFolderListFrameSkin.h"
#include "ui/drive/SyncFolderDialogSkin.h"
#include "ui/framework/DashboardControlsSkin.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/SkinElements.h"
#include "ui/framework/SoftKeyPad.h"
#include "ui/main/AnalyzePageSkin.h"
#include "ui/main/KdAdFrameSkin.h"
#include "ui/main/RemotePageSkin.h"
#include "ui/main/StatusBoardSkin.h"
#include "ui/main/VoDiviravEZUduruSkin.h"
#include "ui/remote/KdCloudOrayFrameSkin.h"
#include "ui/remote/KdCloudRemoteFrameSkin.h"
#include "ui/repair/KdCloudFixInfoFrameSkin.h"
#include "ui/repair/KdCloudFixRecordFrameSkin.h"
#include "ui/repair/KdCloudFixRegFrameSkin.h"
#include "ui/repair/KdCloudLocalPostProblemFrameSkin.h"
#include "ui/repair/KdLocalPostResFrameSkin.h"
#include "ui/repair/KdOnlineFixLocalPostFrameSkin.h"
#include "ui/repair/KdOnlineFixPostByCodeFrameSkin.h"
#include "ui/repair/RepairPageSkin.h"
#include "ui/settings/ChoiceFrameSkin.h"
#include "ui/settings/InputDialogSkin.h"
#include "ui/settings/KdCloudSetLockFrameSkin.h"
#include "ui/settings/KdCloudSystemFrameSkin.h"
#include "ui/settings/SettingsPageSkin.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Names = std::vector<std::string>;

// Joins groups of names into one list.
Names Join(std::initializer_list<Names> groups)
{
    // Groups are appended in the given order and duplicates are kept: Join({{"a", "b"}, {"b"}})
    // gives a, b, b.
    Names all;
    for (const Names& group : groups) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

// Returns prefix + n for every prefix and every line n below `lines`.
Names Lines(int lines, std::initializer_list<const char*> prefixes)
{
    // The line is the outer loop, so Lines(2, {"A", "B"}) gives A0, B0, A1, B1; a count of zero or
    // less gives no names.
    Names names;
    for (int line = 0; line < lines; ++line) {
        for (const char* prefix : prefixes) {
            names.push_back(prefix + std::to_string(line));
        }
    }
    return names;
}

Names StatusNames()
{
    Names names;
    // Each row adds four names in the order layout, label, marker, caption, so the list holds four
    // names per row of kRows.
    for (const StatusOverview::Row& row : StatusOverview::kRows) {
        names.insert(names.end(), {row.layout, row.label, row.marker, row.caption});
    }
    return names;
}

Names DesktopNames()
{
    using namespace MainDesktop;
    return {Switch, Select, CloseBtn, OptDevInfo, OptDataMag, OptRemote, OptOlFix, OptDAnalyze, OptDeviceDisk,
        OptSystemSet, TextDev, TextModel, TextBrand, TextType, TextMaker, TextAgent, TextCompany, TextName,
        TextUPhone, TextMail, TextAddress, TextSPhone, TextCode, LabTips, LabItems, BtnEdit};
}

Names PanelNames()
{
    using namespace DashboardControls;
    // Starts with every entry of MainPanel::kSoftKeys in array order, then the bottom label and
    // the five status labels.
    Names names(std::begin(MainPanel::kSoftKeys), std::end(MainPanel::kSoftKeys));
    names.insert(names.end(), {MainPanel::LabBottom, LabRun, LabIdle, LabEstop, LabOff, LabReserve});
    return names;
}

std::vector<SkinElement> DashboardElements()
{
    using namespace DashboardControls;
    // Each element pairs a kind with its name; the two circle elements share one kind and differ
    // only by name. The main window's panel face and the analysis window both use this list.
    return {{SkinElements::TimeLine, TimeLine1}, {SkinElements::Pie, Pie1}, {SkinElements::CirCle, CirCle1},
        {SkinElements::CirCle, CirCle2}, {SkinElements::Line, Line1}};
}

std::vector<SkinElement> PageElements()
{
    using namespace SkinElements;
    // Every page element carries a kind and a null name; the window drawn in it is the table entry
    // whose embeddedAs is the same kind, as FindEmbedded looks it up.
    return {{DataManage, nullptr}, {Remote, nullptr}, {OnlineFix, nullptr}, {DataAnalyze, nullptr},
        {DeviceDisk, nullptr}, {SystemSet, nullptr}};
}

Names DataManageNames()
{
    using namespace DataManageTab;
    return {Inform, LabStatus, LabMTip, LabMStatus, LabMNTip, LabNum, TreeMtc, TreeOpcUa, TreeBackup, CkbMtc,
        CkbOpcUa, CkbBackup, TipBackup};
}

Names RemoteNames()
{
    using namespace RemotePage;
    return {LabFirst, LabRFirst, LabRSecond, GbKdCloud, GbRemote, GbFrame, LabAccount, TxtAccount,
        TreeKdCloud, TreeRemote, CkbKdCloud, CkbRemote, LabRStatus, LabNStatus, TextNTip, BtnRemote,
        BtnKdCloud, BtnBindManage};
}

Names RepairNames()
{
    using namespace RepairTab;
    // Fixed controls first, then kLines rows of six names each, row by row.
    return Join({{LabPost, LabPostCode, LabWarn, BtnPost, BtnPostCode, RTip, ListStatus, ListFix, BtnPrePage,
                     BtnNextPage},
        Lines(kLines, {FixItem, FixDate, FixCode, FixStatus, FixName, FixLook})});
}

Names RepairFormNames()
{
    using namespace RepairForm;
    return {LabTips, LabWarn, LabItems, BtnEdit, BtnRefresh, BtnCancel, BtnNext, GbFrame, TextDev, TextBrand,
        TextModel, TextType, TextMaker, TextAgent, TextCompany, TextName, TextUPhone, TextMail, TextAddress,
        TextSPhone, TextCode};
}

Names RepairProblemNames(bool panel)
{
    using namespace RepairProblem;
    const Names shared = {BtnFront, BtnCancel, BtnNext, BtnPost, TextProblem};
    // Both faces share the first five names; the panel adds LabProTip, the desktop BtnAdd,
    // ListFilename and BtnDelete.
    return panel ? Join({shared, {LabProTip}}) : Join({shared, {BtnAdd, ListFilename, BtnDelete}});
}

Names RepairRecordNames()
{
    using namespace RepairRecords;
    // Rows like those of RepairNames, but with five names each and no FixLook.
    return Join({{BtnPrePage, BtnNextPage, BtnLook, BtnBack, ListFix},
        Lines(kLines, {FixItem, FixDate, FixCode, FixStatus, FixName})});
}

Names AnalyzeNames()
{
    using namespace AnalyzePage;
    return {BtnTable, LabOpenRate, LabOeeRate, LabRuntime, LabIdletime, LabEstopTime, LabOfflineTime,
        LabErrorNum, LabWarnNum, LabInfoNum};
}

Names DriveNames()
{
    using namespace DrivePage;
    // Twelve fixed controls, then kFolderLines rows of seven names, then kLogLines rows of three.
    return Join({{TxtTotal, TxtSize, CkbDisk, LabKdCloud, ListFolder, ListMessage, BtnNowSync, BtnStopSync,
                     BtnPPage, BtnNPage, BtnFileAdd, BtnFileFresh},
        Lines(kFolderLines, {FileItem, CloudName, LocalName, State, Unbind, Delete, Modify}),
        Lines(kLogLines, {LogItem, LogTip, LogMsg})});
}

Names SettingsNames()
{
    using namespace SettingsTab;
    return {CobLanguage, EditIp, BtnOk, EditTime, BtnTok, OptOpen, OptClose, CkbLock};
}

Names DataManageDialogNames()
{
    using namespace DataManageDialog;
    return {LabInform, TextMtc, LabMtc, LabMStatus, LabNum, LabMTip, LabNTip, TextOpcUa, LabOpcUa, TextBackup,
        LabBackup, TipBackup, BtnMtc, BtnOpcUa, BtnBackup, BtnBack};
}

Names SystemMenuNames()
{
    using namespace SystemMenu;
    return {BtnLang, BtnIp, BtnData, BtnAnalyse, BtnVersion, BtnLog, BtnBack};
}

Names ChoiceNames(const char* first, const char* second)
{
    using namespace ChoiceDialog;
    // The two option names come last; the language dialog and the open/close dialog each pass
    // their own pair.
    return {BtnUp, BtnDown, BtnOk, BtnCancel, LabelTip, first, second};
}

Names AnalysisWindowNames()
{
    using namespace DashboardControls;
    // Takes the status labels from DashboardControls but the bottom label and close button from
    // AnalysisWindow.
    return {
        LabRun, LabIdle, LabEstop, LabOff, LabReserve, AnalysisWindow::LabBottom, AnalysisWindow::BtnClose};
}

Names FolderListNames()
{
    using namespace FolderListDialog;
    // Fifteen fixed names, seven rows of five and three rows of three: 15 + 35 + 9 = 59 names.
    return Join({{TxtKdDrive, TxtTotal, TxtUsed, ListFolder, TxtIndex, TxtCount, ListMessage, BtnSetKdDrive,
                     BtnSyncNow, BtnAddSync, BtnUp, BtnDown, BtnSetSync, BtnBack, LabResult},
        Lines(7, {FileItem, CloudName, LocalName, State, Operate}), Lines(3, {LogItem, LogTip, LogMsg})});
}

Names NewFolderNames()
{
    using namespace NewFolderDialog;
    return {EditPath, EditFName, BtnChoose, BtnOk, BtnCancel};
}

Names FolderInfoNames()
{
    using namespace FolderInfoDialog;
    return {TxtFName, TxtOwnName, TxtSize, TxtStatus, TxtError, BtnReturn, BtnCheck};
}

// The captions of the device record's fields, in the view and the editor.
Names DeviceCaptionNames()
{
    using namespace DeviceCaptions;
    // Shared by DeviceViewNames and both faces of DeviceEditNames, which append it after their own
    // names.
    return {LabBrand, LabMode, LabType, LabProducer, LabAgent, LabCompany, LabUName, LabUPhone, LabMail,
        LabAddress, LabSPhone, LabCode};
}

Names DeviceViewNames()
{
    using namespace DeviceView;
    // The view's own controls come first, then the shared captions.
    return Join({{BtnEdit, BtnBack, TextId, TextBrand, TextMode, TextType, TextProducer, TextAgent,
                     TextCompany, TextUName, TextUPhone, TextMail, TextAddress, TextSPhone, TextCode, LabId,
                     LabTips, LabItems, LabWarn},
        DeviceCaptionNames()});
}

// The edit dialog's names on every model, then those of one face.
Names DeviceEditNames(SkinFace face)
{
    using namespace DeviceEdit;
    // The names every face shares, then the captions; face-specific names are appended after them.
    Names names = Join(
        {{LabDTip, BtnSave, BtnCancel, EditBrand, EditMode, EditProducer, EditAgent, EditCompany, EditUName,
             EditUPhone, EditMail, EditAddress, EditSPhone, EditCode, GbDevice, GbUser, GbServer},
            DeviceCaptionNames()});
    // Only SkinFace::Desktop gets the two combo names; any other face, Panel or Any, gets EditType
    // and LabError.
    if (face == SkinFace::Desktop) {
        names.insert(names.end(), {CobType, CobDetail});
    } else {
        names.insert(names.end(), {EditType, LabError});
    }
    return names;
}

Names RemoteDialogNames()
{
    using namespace RemoteDialog;
    return {TextKdCloud, TextNStatus, TextRStatus, TextRConnect, TextNTip, BtnKdCloud, BtnBind, BtnBindManage,
        BtnRemote, BtnBack, LabRemote, LabRFirst, LabRSecond, LabAccount, LabFirst, LabSecond};
}

Names OrayDialogNames()
{
    using namespace OrayDialog;
    return {BtnRefresh, BtnReturn, BtnDisconnect, TextId, TextVCode, TextStatus, LabTitle, LabTip, LabTips,
        LabId, LabVCode, LabStatus, LabProblem};
}

Names BindManageNames(bool panel)
{
    using namespace BindManageDialog;
    Names names = Join({{BtnPrePage, BtnNextPage, ListBind, BtnSetManager, BtnBack, LabelInfoAccount,
                            LabelAccountTip, LabTip, BtnRefresh, LabelAdminName, LabelAccountNum},
        Lines(kRows, {RowType, RowAccount, RowName, RowPhone, RowPermission})});
    // The panel face adds one BtnRelease; the desktop face adds a RowOperate for each of the kRows
    // rows.
    return panel ? Join({names, {BtnRelease}}) : Join({names, Lines(kRows, {RowOperate})});
}

Names BindDialogNames(const char* page)
{
    // Pages are compared by content; any page other than bind, logout and login, such as unbind in
    // the table, gets the release names.
    const std::string_view which(page);
    if (which == "bind") {
        using namespace BindQrDialog;
        return {BtnRefresh, BtnBack, LabFirst, LabSecond, TextDeviceNo, TextCode, LabTime, ImgQrCode};
    }
    if (which == "logout") {
        using namespace AdminPasswordDialog;
        return {BtnExit, BtnCancel, LabPrompt, LabelOldAccount, EditOldPwd, LabWarn, LabPasswordTip};
    }
    if (which == "login") {
        using namespace AdminLoginDialog;
        return {EditNewAccount, EditNewPwd, BtnOk, BtnCancel, LabWarn};
    }
    using namespace ReleaseDialog;
    return {BtnOk, BtnCancel, LabelAccount, LabelPhone, LabelName, LabelCompany, EditPwd, LabPwdTip, LabWarn};
}

// Each entry gives the window class, face, skin page, variants, embedded element, control names
// and drawn elements. A class appears either once with SkinFace::Any or once per face, so Find
// never has two matches to choose between. Only the six desktop pages carry an embedded element,
// one for each entry of PageElements. Some pages serve different classes on the two faces, e.g.
// "devinfo" for the main window's desktop face and for a panel window.
std::vector<SkinWindow> BuildTable()
{
    // The ad window's names on both faces; the panel face adds LabelTitle.
    const Names ad = {AdPopup::BtnClose, AdPopup::TextMessage, AdPopup::BtnCheck};
    // The main window has a face per kind of model; its desktop pages are
    // windows of their own skins, embedded by the page containers.
    return {
        {"VoDiviravEZUduru", SkinFace::Desktop, "devinfo", SkinVariants::All, nullptr,
            Join({DesktopNames(), StatusNames()}), PageElements()},
        {"VoDiviravEZUduru", SkinFace::Panel, "index", SkinVariants::All, nullptr,
            Join({PanelNames(), StatusNames()}), DashboardElements()},
        {"KdCloudDataManage", SkinFace::Desktop, "datamanage", SkinVariants::LanguageOnly,
            SkinElements::DataManage, DataManageNames(), {}},
        {"KdCloudRemote", SkinFace::Desktop, "remote", SkinVariants::LanguageOnly, SkinElements::Remote,
            RemoteNames(), {}},
        {"KdCloudOnlineFix", SkinFace::Desktop, "onlinefix", SkinVariants::LanguageOnly,
            SkinElements::OnlineFix, RepairNames(), {}},
        {"KdDataAnalyze", SkinFace::Desktop, "analyze", SkinVariants::LanguageOnly, SkinElements::DataAnalyze,
            AnalyzeNames(), {}},
        {"KdSystemSet", SkinFace::Desktop, "systemset", SkinVariants::LanguageOnly, SkinElements::SystemSet,
            SettingsNames(), {}},
        {"KdDeviceDisk", SkinFace::Desktop, "kddrive", SkinVariants::LanguageOnly, SkinElements::DeviceDisk,
            DriveNames(), {}},
        {"KdAdFrame", SkinFace::Desktop, "ad", SkinVariants::ModelOnly, nullptr, ad, {}},
        {"KdAdFrame", SkinFace::Panel, "ad", SkinVariants::ModelOnly, nullptr,
            Join({ad, {AdPopup::LabelTitle}}), {}},
        {"KdCloudDataManageFrame", SkinFace::Panel, "datamanage", SkinVariants::PanelOnly, nullptr,
            DataManageDialogNames(), {}},
        {"KdCloudSystemFrame", SkinFace::Panel, "systemset", SkinVariants::PanelOnly, nullptr,
            SystemMenuNames(), {}},
        {"KdCloudSysLangFrame", SkinFace::Panel, "systemlang", SkinVariants::PanelOnly, nullptr,
            ChoiceNames(ChoiceDialog::OptChinese, ChoiceDialog::OptEnglish), {}},
        {"KdCloudSetAnalyseFrame", SkinFace::Panel, "systemanalyse", SkinVariants::PanelOnly, nullptr,
            ChoiceNames(ChoiceDialog::OptOpen, ChoiceDialog::OptClose), {}},
        {"KdCloudSysDataSamleFrame", SkinFace::Panel, "systemrate", SkinVariants::PanelOnly, nullptr,
            {InputDialog::BtnOk, InputDialog::BtnCancel, InputDialog::LabTip, InputDialog::EditTime}, {}},
        {"KdCloudSetLockFrame", SkinFace::Panel, "systemlock", SkinVariants::PanelOnly, nullptr,
            {LockDialog::BtnCancel, LockDialog::LabelTip, LockDialog::BtnLock, LockDialog::BtnUnlock}, {}},
        {"KdCloudSysFabrioFrame", SkinFace::Panel, "systemip", SkinVariants::PanelOnly, nullptr,
            {InputDialog::BtnOk, InputDialog::BtnCancel, InputDialog::LabTip, InputDialog::EditIp}, {}},
        {"KdSyncFolderListFrame", SkinFace::Panel, "kddrive", SkinVariants::PanelOnly, nullptr,
            FolderListNames(), {}},
        {"KdSetKdDriveFrame", SkinFace::Panel, "setKdDrive", SkinVariants::PanelOnly, nullptr,
            {SetDriveDialog::LabCloud, SetDriveDialog::LabTip, SetDriveDialog::BtnEnable,
                SetDriveDialog::BtnPause, SetDriveDialog::BtnCancel},
            {}},
        {"KdCloudNewSyncFolder", SkinFace::Desktop, "newfolder", SkinVariants::All, nullptr, NewFolderNames(),
            {}},
        {"KdCloudNewSyncFolder", SkinFace::Panel, "newfolder", SkinVariants::All, nullptr,
            Join({NewFolderNames(), {NewFolderDialog::LabWarn}}), {}},
        {"KdCloudSyncFolderInfo", SkinFace::Desktop, "folderinfo", SkinVariants::All, nullptr,
            Join({FolderInfoNames(), {FolderInfoDialog::TxtFPath}}), {}},
        {"KdCloudSyncFolderInfo", SkinFace::Panel, "folderinfo", SkinVariants::All, nullptr,
            Join({FolderInfoNames(),
                {FolderInfoDialog::EditFPath, FolderInfoDialog::LabWarn, FolderInfoDialog::BtnModify,
                    FolderInfoDialog::BtnRelease, FolderInfoDialog::BtnDelete}}),
            {}},
        {"KdCloudModifySyncPath", SkinFace::Any, "modifypath", SkinVariants::LanguageOnly, nullptr,
            {ModifyPathDialog::EditPath, ModifyPathDialog::TxtFName, ModifyPathDialog::BtnChoose,
                ModifyPathDialog::BtnOk, ModifyPathDialog::BtnCancel},
            {}},
        {"KdCloudFixRegFrame", SkinFace::Panel, "fixreg", SkinVariants::PanelOnly, nullptr,
            {RepairEntry::BtnFixLocal, RepairEntry::BtnFixCode, RepairEntry::BtnFixRecord,
                RepairEntry::BtnFixBack, RepairEntry::FixRegTip},
            {}},
        {"KdOnlineFixLocalPostFrame", SkinFace::Any, "editpost", SkinVariants::All, nullptr,
            RepairFormNames(), {}},
        {"KdCloudLocalPostProblemFrame", SkinFace::Desktop, "postnext", SkinVariants::All, nullptr,
            RepairProblemNames(false), {}},
        {"KdCloudLocalPostProblemFrame", SkinFace::Panel, "postnext", SkinVariants::All, nullptr,
            RepairProblemNames(true), {}},
        {"KdLocalPostResFrame", SkinFace::Any, "postid", SkinVariants::All, nullptr,
            {RepairResult::TextRid, RepairResult::BtnBack}, {}},
        {"KdOnlineFixPostByCodeFrame", SkinFace::Any, "postcode", SkinVariants::All, nullptr,
            {RepairCode::BtnBack, RepairCode::LabPcTip, RepairCode::ImgCode}, {}},
        {"KdCloudFixRecordFrame", SkinFace::Panel, "onlinefixRecord", SkinVariants::PanelOnly, nullptr,
            RepairRecordNames(), {}},
        {"KdCloudFixInfoFrame", SkinFace::Any, "fixinfo", SkinVariants::All, nullptr,
            {RepairDetails::TextDate, RepairDetails::TextRepNo, RepairDetails::TextState,
                RepairDetails::TextHandler, RepairDetails::TextProblem, RepairDetails::BtnBack},
            {}},
        {"KdCloudBindFrame", SkinFace::Any, "bind", SkinVariants::All, nullptr, BindDialogNames("bind"), {}},
        {"KdCloudBindValidation", SkinFace::Any, "logout", SkinVariants::All, nullptr,
            BindDialogNames("logout"), {}},
        {"KdCloudSetBindManageFrame", SkinFace::Any, "login", SkinVariants::All, nullptr,
            BindDialogNames("login"), {}},
        {"KdCloudReleaseBindFrame", SkinFace::Any, "unbind", SkinVariants::All, nullptr,
            BindDialogNames("unbind"), {}},
        {"KdCloudBindManageFrame", SkinFace::Desktop, "bindmanage", SkinVariants::All, nullptr,
            BindManageNames(false), {}},
        {"KdCloudBindManageFrame", SkinFace::Panel, "bindmanage", SkinVariants::All, nullptr,
            BindManageNames(true), {}},
        {"KdDataAnalyzeFrame", SkinFace::Any, "analychart", SkinVariants::LanguageOnly, nullptr,
            AnalysisWindowNames(), DashboardElements()},
        {"KdCloudCheckDevInfoFrame", SkinFace::Panel, "devinfo", SkinVariants::PanelOnly, nullptr,
            DeviceViewNames(), {}},
        {"KdCloudDevInfoFrame", SkinFace::Desktop, "editdev", SkinVariants::All, nullptr,
            DeviceEditNames(SkinFace::Desktop), {}},
        {"KdCloudDevInfoFrame", SkinFace::Panel, "editdev", SkinVariants::All, nullptr,
            DeviceEditNames(SkinFace::Panel), {}},
        {"KdCloudRemoteFrame", SkinFace::Panel, "remote", SkinVariants::PanelOnly, nullptr,
            RemoteDialogNames(), {}},
        {"KdCloudOrayFrame", SkinFace::Any, "oray", SkinVariants::All, nullptr, OrayDialogNames(), {}},
    };
}

// The models of the profile that show a face, in the profile's order (the
// order the skin generator expands them in).
std::vector<const char*> FaceModels(SkinFace face)
{
    std::vector<const char*> models;
    for (const ModelProfile& profile : ModelProfile::All()) {
        // Any takes every model; otherwise a model is kept when its panel flag matches, so Desktop
        // takes the models whose panel flag is false.
        if (face == SkinFace::Any || profile.panel == (face == SkinFace::Panel)) {
            models.push_back(profile.model);
        }
    }
    return models;
}

} // namespace

const std::vector<SkinWindow>& SkinTable::Windows()
{
    // Built on the first call; a function-local static is initialised once even when first calls
    // race, and the returned reference stays valid for the whole process.
    static const std::vector<SkinWindow> table = BuildTable();
    return table;
}

const SkinWindow* SkinTable::Find(std::string_view windowClass, SkinFace face)
{
    for (const SkinWindow& window : Windows()) {
        // The first match in table order wins; an Any entry matches both faces, and an unknown
        // class gives nullptr.
        if (windowClass == window.windowClass && (window.face == face || window.face == SkinFace::Any)) {
            return &window;
        }
    }
    return nullptr;
}

const SkinWindow* SkinTable::FindEmbedded(std::string_view element)
{
    for (const SkinWindow& window : Windows()) {
        // Entries with a null embeddedAs are skipped first, since the comparison builds a
        // string_view from the pointer.
        if (window.embeddedAs != nullptr && element == window.embeddedAs) {
            return &window;
        }
    }
    return nullptr;
}

SkinFace SkinTable::FaceOf(const SkinVariant& variant)
{
    // Only the variant's panel flag decides, and the result is never Any, so a lookup with it
    // matches a face entry or an Any entry.
    return variant.IsPanel() ? SkinFace::Panel : SkinFace::Desktop;
}

std::vector<std::string> SkinTable::Files(const SkinWindow& window)
{
    std::vector<std::string> files;
    // Each model showing the window's face is paired with both languages, and a name already
    // listed is skipped, so variants that ignore model or language give fewer names in first-seen
    // order; three models give at most six.
    for (const char* model : FaceModels(window.face)) {
        for (const char* language : {"Chinese", "English"}) {
            std::string file = SkinVariant(model, language).SkinFile(window.page, window.variants);
            if (std::find(files.begin(), files.end(), file) == files.end()) {
                files.push_back(std::move(file));
            }
        }
    }
    return files;
}

std::string SkinTable::KeyImage(const SkinVariant& variant, int key, bool pressed)
{
    // A SoftKeyPad is built for the variant's model on each call; only the model counts, not the
    // language.
    return SoftKeyPad(variant.Model()).KeyImage(key, pressed);
}

std::vector<std::string> SkinTable::KeyImages()
{
    std::vector<std::string> images;
    for (const char* model : FaceModels(SkinFace::Panel)) {
        // Keys 1 to 7, each released then pressed, with the Chinese variant only: fourteen images
        // per panel model, in model order.
        for (int key = 1; key <= 7; ++key) {
            for (bool pressed : {false, true}) {
                images.push_back(KeyImage(SkinVariant(model, "Chinese"), key, pressed));
            }
        }
    }
    return images;
}
