#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The device and contact form of a repair report.
namespace RepairForm {
inline constexpr char LabTips[] = "Lab_tips";
inline constexpr char LabWarn[] = "Lab_warn";
inline constexpr char LabItems[] = "Lab_itmes";
inline constexpr char BtnEdit[] = "Btn_edit";
inline constexpr char BtnRefresh[] = "Btn_refresh";
inline constexpr char BtnCancel[] = "Btn_cancel";
inline constexpr char BtnNext[] = "Btn_next";
inline constexpr char GbFrame[] = "GB_Frame";
inline constexpr char TextDev[] = "Text_Dev";
inline constexpr char TextBrand[] = "Text_Brand";
inline constexpr char TextModel[] = "Text_Model";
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
} // namespace RepairForm
