#pragma once

#include <string>

// Makes the process-wide UiSettings hold `model` and `language`, by loading
// them from a fake adapter the way the program loads them at start-up.
void UseModelAndLanguage(const std::string& model, const std::string& language);
