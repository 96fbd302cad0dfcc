#pragma once

// The shared folder where the windows write their QR bitmaps. Paths are the
// program's drive paths; the drive map decides where they live on this machine.

// The folder, with its trailing backslash.
inline constexpr const char* kQrFolder = "C:\\ProgramData\\KdCloudAdapter\\";

// Makes sure "C:\ProgramData\" and "C:\ProgramData\KdCloudAdapter\" exist as
// folders, creating the drive's root when needed. Failures are ignored: the
// later write of a bitmap reports them.
void EnsureQrFolder();

// Deletes every file of the QR folder whose name ends in ".bmp" (any case).
// Folders and other files stay; failures are ignored.
void DeleteQrImages();
