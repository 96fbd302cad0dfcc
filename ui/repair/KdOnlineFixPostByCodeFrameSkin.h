#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The repair QR code.
namespace RepairCode {
inline constexpr char BtnBack[] = "Btn_Back";
inline constexpr char LabPcTip[] = "Lab_PCTip";
inline constexpr char ImgCode[] = "IMG_Code";
} // namespace RepairCode
