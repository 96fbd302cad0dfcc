#pragma once

#include "ui/framework/SkinVariant.h"

#include <string>
#include <string_view>
#include <vector>

// The names that windows look up in their skins, one namespace per window or
// page. Windows use these constants, and the skin table below lists them, so
// that a skin and its window cannot drift apart unnoticed.

// The status overview, on every face of the main window: a row layout, a
// state label and a colour marker per service.
namespace StatusOverview {
struct Row {
    const char* layout;
    const char* label;
    const char* marker;
};
inline constexpr Row Adapter {"HLayout_Adapter", "Lab_AStatus", "Color_AStatus"};
inline constexpr Row KdCloud {"HLayout_KdCloud", "Lab_NStatus", "Color_NStatus"};
inline constexpr Row Remote {"HLayout_Oray", "Lab_SStatus", "Color_SStatus"};
inline constexpr Row Drive {"HLayout_Devicedisk", "Lab_DStatus", "Color_DStatus"};
inline constexpr Row Mtc {"HLayout_MTC", "Lab_MStatus", "Color_MStatus"};
inline constexpr Row OpcUa {"HLayout_OPCUA", "Lab_OStatus", "Color_OStatus"};
inline constexpr Row Backup {"HLayout_Backup", "Lab_BStatus", "Color_BStatus"};
inline constexpr Row kRows[] = {Adapter, KdCloud, Remote, Drive, Mtc, OpcUa, Backup};
} // namespace StatusOverview

// The day's charts and their legend. The panel menu screen and the data
// analysis dialog use the same names.
namespace DashboardControls {
inline constexpr char TimeLine1[] = "TimeLine1";
inline constexpr char Pie1[] = "Pie1";
inline constexpr char CirCle1[] = "CirCle1";
inline constexpr char CirCle2[] = "CirCle2";
inline constexpr char Line1[] = "Line1";
inline constexpr char LabRun[] = "Lab_Run";
inline constexpr char LabIdle[] = "Lab_Idle";
inline constexpr char LabEstop[] = "Lab_Estop";
inline constexpr char LabOff[] = "Lab_Off";
inline constexpr char LabReserve[] = "Lab_Reserve";
} // namespace DashboardControls

// Skin element names that the builder callbacks turn into custom controls.
namespace SkinElements {
inline constexpr char DataManage[] = "DataManaget";
inline constexpr char Remote[] = "Remote";
inline constexpr char OnlineFix[] = "OnlineFix";
inline constexpr char DataAnalyze[] = "DataAnalyze";
inline constexpr char SystemSet[] = "SystemSet";
inline constexpr char DeviceDisk[] = "DeviceDisk";
inline constexpr char TimeLine[] = "TimeLine";
inline constexpr char CirCle[] = "CirCle";
inline constexpr char Pie[] = "Pie";
inline constexpr char Line[] = "Line";
} // namespace SkinElements

// Main window, desktop face: navigation, tab layout and the device page.
namespace MainDesktop {
inline constexpr char Switch[] = "switch";
inline constexpr char Select[] = "select";
inline constexpr char CloseBtn[] = "closebtn";
inline constexpr char OptDevInfo[] = "m_devinfo";
inline constexpr char OptDataMag[] = "m_datamag";
inline constexpr char OptRemote[] = "m_remote";
inline constexpr char OptOlFix[] = "m_olfix";
inline constexpr char OptDAnalyze[] = "m_danalyze";
inline constexpr char OptDeviceDisk[] = "m_devicedisk";
inline constexpr char OptSystemSet[] = "m_systemset";
inline constexpr char TextDev[] = "Text_Dev";
inline constexpr char TextModel[] = "Text_Model";
inline constexpr char TextBrand[] = "Text_Brand";
inline constexpr char TextType[] = "Text_Type";
inline constexpr char TextMaker[] = "Text_Maker";
inline constexpr char TextAgent[] = "Text_Agent";
inline constexpr char TextCompany[] = "Text_Company";
inline constexpr char TextName[] = "Text_Name";
inline constexpr char TextUPhone[] = "Text_uPhone";
inline constexpr char TextMail[] = "Text_Mail";
inline constexpr char TextAddress[] = "Text_Address";
inline constexpr char TextSPhone[] = "Text_sPhone";
inline constexpr char TextCode[] = "Text_Code";
inline constexpr char LabTips[] = "Lab_tips";
inline constexpr char LabItems[] = "Lab_itmes";
inline constexpr char BtnEdit[] = "Btn_edit";
} // namespace MainDesktop

// Main window, panel faces: the soft keys F1 to F7 and the hint line.
namespace MainPanel {
inline constexpr char BtnDevInfo[] = "btn_devinfo";
inline constexpr char BtnDataMag[] = "btn_datamag";
inline constexpr char BtnRemoteMonitor[] = "btn_remoteMonitor";
inline constexpr char BtnFixRegister[] = "btn_fixregister";
inline constexpr char BtnKdDrive[] = "btn_kddrive";
inline constexpr char BtnSystemSet[] = "btn_systemset";
inline constexpr char BtnClose[] = "btn_close";
inline constexpr char LabBottom[] = "Lab_bottom";
// The soft key of function key n is kSoftKeys[n - 1].
inline constexpr const char* kSoftKeys[]
    = {BtnDevInfo, BtnDataMag, BtnRemoteMonitor, BtnFixRegister, BtnKdDrive, BtnSystemSet, BtnClose};
} // namespace MainPanel

// Desktop page "datamanage" (tab 1).
namespace DataManageTab {
inline constexpr char Inform[] = "m_inform";
inline constexpr char LabStatus[] = "Lab_status";
inline constexpr char LabMTip[] = "Lab_mtip";
inline constexpr char LabMStatus[] = "Lab_mstatus";
inline constexpr char LabMNTip[] = "Lab_mntip";
inline constexpr char LabNum[] = "Lab_num";
inline constexpr char TreeMtc[] = "Tree_MTC";
inline constexpr char TreeOpcUa[] = "Tree_OPCUA";
inline constexpr char TreeBackup[] = "Tree_Backup";
inline constexpr char CkbMtc[] = "CKB_MtC";
inline constexpr char CkbOpcUa[] = "CKB_OPCUA";
inline constexpr char CkbBackup[] = "CKB_Backup";
inline constexpr char TipBackup[] = "Tip_Backup";
// Images a backup switch shows as its selected state after a change.
inline constexpr char CheckedImage[] = "checked.png";
inline constexpr char UncheckedImage[] = "unchecked.png";
} // namespace DataManageTab

// Desktop page "remote" (tab 2).
namespace RemotePage {
inline constexpr char LabFirst[] = "Lab_first";
inline constexpr char LabRFirst[] = "Lab_rfirst";
inline constexpr char LabRSecond[] = "Lab_rsecond";
inline constexpr char GbKdCloud[] = "GB_KdCloud";
inline constexpr char GbRemote[] = "GB_Remote";
inline constexpr char GbFrame[] = "GB_Frame";
inline constexpr char LabAccount[] = "Lab_account";
inline constexpr char TxtAccount[] = "Txt_Account";
inline constexpr char TreeKdCloud[] = "Tree_KdCloud";
inline constexpr char TreeRemote[] = "Tree_Remote";
inline constexpr char CkbKdCloud[] = "CKB_KdCloud";
inline constexpr char CkbRemote[] = "CKB_Remote";
inline constexpr char LabRStatus[] = "Lab_rstatus";
inline constexpr char LabNStatus[] = "Lab_nstatus";
inline constexpr char TextNTip[] = "Text_Ntip";
inline constexpr char BtnRemote[] = "Btn_remote";
inline constexpr char BtnKdCloud[] = "Btn_kdcloud";
inline constexpr char BtnBindManage[] = "Btn_bindManage";
} // namespace RemotePage

// Desktop page "onlinefix" (tab 3). List line n holds the controls prefix + n.
namespace RepairPage {
inline constexpr char LabPost[] = "Lab_post";
inline constexpr char LabPostCode[] = "Lab_postcode";
inline constexpr char LabWarn[] = "Lab_warn";
inline constexpr char BtnPost[] = "Btn_post";
inline constexpr char BtnPostCode[] = "Btn_postcode";
inline constexpr char RTip[] = "m_rtip";
inline constexpr char ListStatus[] = "List_status";
inline constexpr char ListFix[] = "List_fix";
inline constexpr char BtnPrePage[] = "Btn_PrePage";
inline constexpr char BtnNextPage[] = "Btn_NextPage";
inline constexpr int kLines = 8;
inline constexpr char FixItem[] = "FixItem_";
inline constexpr char FixDate[] = "FixDate_";
inline constexpr char FixCode[] = "FixCode_";
inline constexpr char FixStatus[] = "FixStatus_";
inline constexpr char FixName[] = "FixName_";
inline constexpr char FixLook[] = "FixLook_";
} // namespace RepairPage

// Desktop page "analyze" (tab 5).
namespace AnalyzePage {
inline constexpr char BtnTable[] = "Btn_table";
inline constexpr char LabOpenRate[] = "LabOpenRate";
inline constexpr char LabOeeRate[] = "LabOeeRate";
inline constexpr char LabRuntime[] = "LabRuntime";
inline constexpr char LabIdletime[] = "LabIdletime";
inline constexpr char LabEstopTime[] = "LabEstopTime";
inline constexpr char LabOfflineTime[] = "LabOfflineTime";
inline constexpr char LabErrorNum[] = "LaberrorNum";
inline constexpr char LabWarnNum[] = "LabWarnNum";
inline constexpr char LabInfoNum[] = "LabInfoNum";
} // namespace AnalyzePage

// Desktop page "kddrive" (tab 6). Folder line n and log line n hold the
// controls prefix + n.
namespace DrivePage {
inline constexpr char TxtTotal[] = "Txt_total";
inline constexpr char TxtSize[] = "Txt_size";
inline constexpr char CkbDisk[] = "CKB_Disk";
inline constexpr char LabKdCloud[] = "Lab_KdCloud";
inline constexpr char ListFolder[] = "List_folder";
inline constexpr char ListMessage[] = "List_Message";
inline constexpr char BtnNowSync[] = "Btn_NowSync";
inline constexpr char BtnStopSync[] = "Btn_StopSync";
inline constexpr char BtnPPage[] = "Btn_PPage";
inline constexpr char BtnNPage[] = "Btn_NPage";
inline constexpr char BtnFileAdd[] = "Btn_fileAdd";
inline constexpr char BtnFileFresh[] = "Btn_fileFresh";
inline constexpr int kFolderLines = 7;
inline constexpr char FileItem[] = "FileItem_";
inline constexpr char CloudName[] = "cloudname_";
inline constexpr char LocalName[] = "localname_";
inline constexpr char State[] = "state_";
inline constexpr char Unbind[] = "unbind_";
inline constexpr char Delete[] = "delete_";
inline constexpr char Modify[] = "modify_";
inline constexpr int kLogLines = 3;
inline constexpr char LogItem[] = "Item_";
inline constexpr char LogTip[] = "tip_";
inline constexpr char LogMsg[] = "msg_";
} // namespace DrivePage

// Desktop page "systemset" (tab 7).
namespace SettingsTab {
inline constexpr char CobLanguage[] = "Cob_Language";
inline constexpr char EditIp[] = "Edit_IP";
inline constexpr char BtnOk[] = "Btn_OK";
inline constexpr char EditTime[] = "Edit_time";
inline constexpr char BtnTok[] = "Btn_TOK";
inline constexpr char OptOpen[] = "Opt_open";
inline constexpr char OptClose[] = "Opt_close";
inline constexpr char CkbLock[] = "CKB_Lock";
} // namespace SettingsTab

// The message popup.
namespace AdPopup {
inline constexpr char BtnClose[] = "Btn_close";
inline constexpr char TextMessage[] = "Text_Message";
inline constexpr char BtnCheck[] = "Btn_check";
inline constexpr char LabelTitle[] = "Label_title"; // panel models only
} // namespace AdPopup

// Data management dialog of the panel models.
namespace DataManageDialog {
inline constexpr char LabInform[] = "Lab_Inform";
inline constexpr char TextMtc[] = "Text_MTC";
inline constexpr char LabMtc[] = "Lab_MTC";
inline constexpr char LabMStatus[] = "Lab_mstatus";
inline constexpr char LabNum[] = "Lab_num";
inline constexpr char LabMTip[] = "Lab_mtip";
inline constexpr char LabNTip[] = "Lab_ntip";
inline constexpr char TextOpcUa[] = "Text_OPCUA";
inline constexpr char LabOpcUa[] = "Lab_OPCUA";
inline constexpr char TextBackup[] = "Text_Backup";
inline constexpr char LabBackup[] = "Lab_Backup";
inline constexpr char TipBackup[] = "Tip_Backup";
inline constexpr char BtnMtc[] = "Btn_MTC";
inline constexpr char BtnOpcUa[] = "Btn_OPCUA";
inline constexpr char BtnBackup[] = "Btn_Backup";
inline constexpr char BtnBack[] = "Btn_Back";
} // namespace DataManageDialog

// "System Setup" menu of the panel models.
namespace SystemMenu {
inline constexpr char BtnLang[] = "Btn_sys_lang";
inline constexpr char BtnIp[] = "Btn_sys_ip";
inline constexpr char BtnData[] = "Btn_sys_data";
inline constexpr char BtnAnalyse[] = "Btn_sys_analyse";
inline constexpr char BtnVersion[] = "Btn_sys_version";
inline constexpr char BtnLog[] = "Btn_sys_log";
inline constexpr char BtnBack[] = "Btn_sys_back";
} // namespace SystemMenu

// The two-way choice dialogs of the settings menu (language, data analysis).
namespace ChoiceDialog {
inline constexpr char BtnUp[] = "Btn_sys_Up";
inline constexpr char BtnDown[] = "Btn_sys_Down";
inline constexpr char BtnOk[] = "Btn_sys_OK";
inline constexpr char BtnCancel[] = "Btn_sys_Cancle";
inline constexpr char LabelTip[] = "Label_Sys_tip";
inline constexpr char OptChinese[] = "Opt_sys_Ch";
inline constexpr char OptEnglish[] = "Opt_sys_En";
inline constexpr char OptOpen[] = "Opt_sys_open";
inline constexpr char OptClose[] = "Opt_sys_close";
} // namespace ChoiceDialog

// The input dialogs of the settings menu (sampling period, server address).
namespace InputDialog {
inline constexpr char BtnOk[] = "Btn_OK";
inline constexpr char BtnCancel[] = "Btn_Cancle";
inline constexpr char LabTip[] = "Lab_tip";
inline constexpr char EditTime[] = "Edit_time";
inline constexpr char EditIp[] = "Edit_IP";
} // namespace InputDialog

// Version lock dialog of the settings menu.
namespace LockDialog {
inline constexpr char BtnCancel[] = "Btn_sys_Cancle";
inline constexpr char LabelTip[] = "Label_lock_tip";
inline constexpr char BtnLock[] = "Btn_sys_lock";
inline constexpr char BtnUnlock[] = "Btn_sys_unlock";
} // namespace LockDialog

// Data analysis dialog (the monitor dashboard): the dashboard's charts and
// legend, a hint line and the close control, which is the back key on the
// keypads.
namespace AnalysisWindow {
inline constexpr char LabBottom[] = "Lab_bottom";
inline constexpr char BtnClose[] = "Btn_close";
} // namespace AnalysisWindow

// Which models a skin row serves: the desktop model "Normal", the keypad
// models "PX10" and "PX20", or all three.
enum class SkinFace { Any, Desktop, Panel };

// A control a skin must hold as a custom element of the builder callback.
struct SkinElement {
    const char* element; // the element (class) name
    const char* name; // the control name, or nullptr when any element of the class will do
};

// One row of the skin table: a window (or one face of it) and its skin.
struct SkinWindow {
    const char* windowClass;
    SkinFace face;
    const char* page;
    SkinVariants variants;
    // The element by which another window's skin embeds this one (the page
    // containers of the main window), or nullptr for a window of its own.
    const char* embeddedAs;
    // Every control name the window looks up in this skin, list lines expanded.
    std::vector<std::string> controls;
    // Custom elements the skin must hold.
    std::vector<SkinElement> elements;
};

// The skin of every window: which files exist, and what each must contain.
class SkinTable {
public:
    // Returns every row, in a fixed order. Built on first use; the reference
    // stays valid until the process ends.
    static const std::vector<SkinWindow>& Windows();

    // Returns the row of a window class for a face, or nullptr when there is
    // none. A row for SkinFace::Any matches either face.
    static const SkinWindow* Find(std::string_view windowClass, SkinFace face);

    // Returns the row of the page that skin element `element` embeds (a page
    // container of the main window), or nullptr when the element embeds none.
    static const SkinWindow* FindEmbedded(std::string_view element);

    // Returns the face a model is shown with: Panel for "PX10" and "PX20",
    // Desktop for everything else.
    static SkinFace FaceOf(const SkinVariant& variant);

    // Returns every skin file name a row stands for: one per model of its face
    // and language its variants tell apart, without repeats.
    static std::vector<std::string> Files(const SkinWindow& window);

    // Returns the picture of soft key `key` (1 to 7), pressed or released:
    // "PX20-F<key>-<0|1>" on model "PX20", "PX10E-F<key>-<0|1>" on any other,
    // with ".png" for key 7 and ".bmp" for the others.
    static std::string KeyImage(const SkinVariant& variant, int key, bool pressed);

    // Returns the pictures of all seven keys of both keypad models, both states.
    static std::vector<std::string> KeyImages();
};
