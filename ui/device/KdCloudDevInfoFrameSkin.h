#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

#include "ui/device/DeviceCaptionsSkin.h"

// The device information edit dialog, on every model.
namespace DeviceEdit {
using namespace DeviceCaptions;
inline constexpr char LabDTip[] = "Lab_DTip";
inline constexpr char BtnSave[] = "Btn_Save";
inline constexpr char BtnCancel[] = "Btn_Cancel";
inline constexpr char EditBrand[] = "Edit_Brand";
inline constexpr char EditMode[] = "Edit_Mode";
inline constexpr char EditProducer[] = "Edit_Producer";
inline constexpr char EditAgent[] = "Edit_Agent";
inline constexpr char EditCompany[] = "Edit_Company";
inline constexpr char EditUName[] = "Edit_UName";
inline constexpr char EditUPhone[] = "Edit_UPhone";
inline constexpr char EditMail[] = "Edit_Mail";
inline constexpr char EditAddress[] = "Edit_Address";
inline constexpr char EditSPhone[] = "Edit_SPhone";
inline constexpr char EditCode[] = "Edit_Code";
inline constexpr char GbDevice[] = "GB_Device";
inline constexpr char GbUser[] = "GB_User";
inline constexpr char GbServer[] = "GB_Server";
// Desktop model: the machine category chosen from lists.
inline constexpr char CobType[] = "Cob_Type";
inline constexpr char CobDetail[] = "Cob_Detail";
// Panel models: the machine type typed as text, and the form's message.
inline constexpr char EditType[] = "Edit_Type";
inline constexpr char LabError[] = "Lab_error";
} // namespace DeviceEdit
