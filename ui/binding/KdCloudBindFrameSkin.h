#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The binding QR frame.
namespace BindQrDialog {
inline constexpr char BtnRefresh[] = "Btn_Refresh";
inline constexpr char BtnBack[] = "Btn_Back";
inline constexpr char LabFirst[] = "Lab_Bfirst";
inline constexpr char LabSecond[] = "Lab_Bsecond";
inline constexpr char TextDeviceNo[] = "Text_DNO";
inline constexpr char TextCode[] = "Text_VCode";
inline constexpr char LabTime[] = "Lab_Time";
inline constexpr char ImgQrCode[] = "IMG_QRcode";
} // namespace BindQrDialog
