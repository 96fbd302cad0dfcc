#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

#include "ui/device/DeviceCaptionsSkin.h"

// The device information view of the panel models.
namespace DeviceView {
using namespace DeviceCaptions;
inline constexpr char BtnEdit[] = "btn_edit";
inline constexpr char BtnBack[] = "btn_back";
inline constexpr char TextId[] = "Text_ID";
inline constexpr char TextBrand[] = "Text_Brand";
inline constexpr char TextMode[] = "Text_Mode";
inline constexpr char TextType[] = "Text_Type";
inline constexpr char TextProducer[] = "Text_Producer";
inline constexpr char TextAgent[] = "Text_Agent";
inline constexpr char TextCompany[] = "Text_Company";
inline constexpr char TextUName[] = "Text_UName";
inline constexpr char TextUPhone[] = "Text_UPhone";
inline constexpr char TextMail[] = "Text_Mail";
inline constexpr char TextAddress[] = "Text_Address";
inline constexpr char TextSPhone[] = "Text_SPhone";
inline constexpr char TextCode[] = "Text_Code";
inline constexpr char LabId[] = "Lab_ID";
inline constexpr char LabTips[] = "Lab_tips";
inline constexpr char LabItems[] = "Lab_itmes"; // the missing items
inline constexpr char LabWarn[] = "Lab_warn"; // the device id could not be read
} // namespace DeviceView
