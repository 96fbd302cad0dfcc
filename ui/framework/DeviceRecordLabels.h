#pragma once

#include "link/DeviceInfo.h"

#include <string>

// The read-only card of the local device record that the desktop device page
// and the repair form both show: the names of its labels (both skins name
// them alike) and the text field of the record each label shows.
namespace DeviceRecordLabels {
inline constexpr char TextModel[] = "Text_Model";
inline constexpr char TextBrand[] = "Text_Brand";
inline constexpr char TextMaker[] = "Text_Maker";
inline constexpr char TextAgent[] = "Text_Agent";
inline constexpr char TextCompany[] = "Text_Company";
inline constexpr char TextName[] = "Text_Name";
inline constexpr char TextUPhone[] = "Text_uPhone";
inline constexpr char TextMail[] = "Text_Mail";
inline constexpr char TextAddress[] = "Text_Address";
inline constexpr char TextSPhone[] = "Text_sPhone";
inline constexpr char TextCode[] = "Text_Code";

struct Label {
    const char* name;
    std::string DeviceInfo::*text;
};

inline constexpr Label kLabels[] = {
    {TextModel, &DeviceInfo::model},
    {TextBrand, &DeviceInfo::brand},
    {TextMaker, &DeviceInfo::manufacturer},
    {TextAgent, &DeviceInfo::agent},
    {TextCompany, &DeviceInfo::company},
    {TextName, &DeviceInfo::contactName},
    {TextUPhone, &DeviceInfo::contactPhone},
    {TextMail, &DeviceInfo::email},
    {TextAddress, &DeviceInfo::address},
    {TextSPhone, &DeviceInfo::serviceNum},
    {TextCode, &DeviceInfo::manufacturingCode},
};
} // namespace DeviceRecordLabels
