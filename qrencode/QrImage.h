#pragma once

// Writes the QR code of a text as a picture file that the windows show and a
// phone's QR reader scans.
//
// text: the bytes to encode, zero-terminated; they are stored as given in
// 8-bit mode (UTF-8 or GBK alike), with error correction level M.
// setting: points to the size of one module in pixels, 1 to 16 (the windows
// use 4 for the binding code and 6 for the repair code).
// path: the file to write, a path of this machine or a drive path such as
// "C:\ProgramData\KdCloudAdapter\bind.bmp"; its folder must exist.
//
// The picture is a 24-bit BMP, black modules on white with a quiet zone of
// four modules on every side. It is written beside the target and renamed
// over it, so an earlier file is replaced at once and a reader never sees a
// partly written file.
//
// Returns true when the file was written; false for a null argument, an empty
// text, a setting out of range, a text too long for a QR code, or a file that
// cannot be written (nothing is left behind then), and when the QR library
// is not installed.
bool CreateQRImage(const char* text, const int* setting, const char* path);
