#pragma once

#include <string>

// Returns the adapter's data folder as a Windows path with a trailing
// backslash: "D:\KdCloud\KdCloudAdapter\" when drive D: is a fixed drive,
// otherwise "C:\ProgramData\KdCloudAdapter\KdCloudAdapter\". Every missing
// level of the folder is created (through the drive map). Returns the empty
// string when a level cannot be created.
std::string GetAdapterDataFolder();
