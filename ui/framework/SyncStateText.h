#pragma once

#include <string>

// Returns the name of a cloud drive folder's sync state 0..6, in code page
// 936: the English form when `english` is true, otherwise the Chinese one. Any
// other state gives an empty string. The reference stays valid until the
// process ends.
const std::string& SyncStateName(int state, bool english);
