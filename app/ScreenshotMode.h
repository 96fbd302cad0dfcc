#pragma once

#include <QString>

// For machines without a display (servers, CI): when DADOVIZUD_SCREENSHOT_DIR
// names a folder, the program draws its shown windows into PNG files there
// once the main window has had its first status tick, and then ends with exit
// code 0. Without the variable this does nothing.
class ScreenshotMode {
public:
    // The folder from the environment, or empty.
    static QString Folder();

    // Arranges the pictures `afterMs` from now.
    static void Schedule(const QString& folder, int afterMs);

    // Draws every visible top-level window into `folder` as
    // "<n>-<title>.png". Returns how many pictures were written.
    static int GrabWindows(const QString& folder);
};
