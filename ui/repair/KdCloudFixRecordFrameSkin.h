#pragma once

#include "ui/repair/RepairPageSkin.h"

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The repair records of the panel models. Row n holds the controls
// prefix + n, named as the desktop page's lines (RepairTab).
namespace RepairRecords {
inline constexpr char BtnLook[] = "Btn_fixR_look";
inline constexpr char BtnBack[] = "Btn_fixR_Back";
using RepairTab::BtnNextPage;
using RepairTab::BtnPrePage;
using RepairTab::FixCode;
using RepairTab::FixDate;
using RepairTab::FixItem;
using RepairTab::FixName;
using RepairTab::FixStatus;
using RepairTab::kLines;
using RepairTab::ListFix;
} // namespace RepairRecords
