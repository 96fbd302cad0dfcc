#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The message popup.
namespace AdPopup {
inline constexpr char BtnClose[] = "Btn_close";
inline constexpr char TextMessage[] = "Text_Message";
inline constexpr char BtnCheck[] = "Btn_check";
inline constexpr char LabelTitle[] = "Label_title"; // panel models only
} // namespace AdPopup
