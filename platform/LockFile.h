#pragma once

#include <string>

// The version-lock marker: its presence is the lock. Paths are the program's
// drive paths ("C:\ProgramData\KdCloudAdapter\DaDovizud.lock"); the drive map
// decides where they live on this machine.

// Creates the file, or empties an existing one. Returns true when it could be
// opened for writing; the folder is not created.
bool CreateLockFile(const std::string& path);

// Removes the file. Returns true when it was removed.
bool DeleteLockFile(const std::string& path);

// Returns true when the path names a file (not a folder) that can be opened
// for reading.
bool LockFileExists(const std::string& path);
