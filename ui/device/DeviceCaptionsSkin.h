#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The captions of the device record's fields, the same in the view and the
// edit dialog.
namespace DeviceCaptions {
inline constexpr char LabBrand[] = "Lab_Brand";
inline constexpr char LabMode[] = "Lab_Mode";
inline constexpr char LabType[] = "Lab_Type";
inline constexpr char LabProducer[] = "Lab_Producer";
inline constexpr char LabAgent[] = "Lab_Agent";
inline constexpr char LabCompany[] = "Lab_Company";
inline constexpr char LabUName[] = "Lab_UName";
inline constexpr char LabUPhone[] = "Lab_UPhone";
inline constexpr char LabMail[] = "Lab_Mail";
inline constexpr char LabAddress[] = "Lab_Address";
inline constexpr char LabSPhone[] = "Lab_SPhone";
inline constexpr char LabCode[] = "Lab_Code";
} // namespace DeviceCaptions
