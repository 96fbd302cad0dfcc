#pragma once

#include <cstdint>
#include <string>
#include <vector>

class UiSettings;

// How the drive windows show what the adapter reports about the drive. All
// returned texts are ANSI.
namespace DriveFigures {

// The account's total in bytes as whole millions followed by " M"
// (5 999 999 reads "5 M").
std::string TotalText(int64_t totalBytes);
// The used bytes in thousands with one decimal followed by " KB" (1234
// reads "1.2 KB").
std::string UsedText(int64_t usedBytes);
// The platform a drive of `type` is connected to: "铿朵云KdCloud" for
// "Cloud", "智能工厂Fabrio" for any other type, in both languages.
std::string PlatformLabel(const std::string& type);

// The newest `count` messages of a drive log reply ("Items", each with the
// UTF-8 text "info"), newest first, in ANSI. Items without a text are
// skipped; a reply that is not such an object gives none.
std::vector<std::string> NewestLogLines(const std::string& reply, size_t count);

// A text that the text table does not hold, in the current language;
// `chinese` is UTF-8.
std::string Say(const UiSettings& settings, const char* english, const char* chinese);

// The questions asked before a folder's sync is released or its cloud
// folder deleted; `name` is the folder's ANSI cloud name.
std::string ReleaseQuestion(const UiSettings& settings, const std::string& name);
std::string DeleteQuestion(const UiSettings& settings, const std::string& name);

// Shows a message box with the caption "Tips", an OK button and the
// language of the settings; returns the button chosen (IDesktop's ids).
int Tell(const UiSettings& settings, const std::string& text);
// Asks a question in a "Tips" box with OK and Cancel; returns true for OK.
bool Confirm(const UiSettings& settings, const std::string& question);

} // namespace DriveFigures
