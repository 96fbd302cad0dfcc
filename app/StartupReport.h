#pragma once

#include <QString>

// Lets a watching program (the start-up tests and benchmark) follow the
// program's start on standard output, one line per moment:
//   "painted"          the main window has been drawn for the first time;
//   "raised visible"   a newer instance brought the program forward and the
//                      main window is shown ("raised hidden" otherwise).
// Off unless DADOVIZUD_STARTUP_REPORT is set to a non-empty value; when off,
// nothing is installed and nothing is written.
class StartupReport {
public:
    static bool Enabled();

    // Arranges the "painted" line for the first paint of the top-level
    // window titled `title`. Call it before the message loop runs.
    static void WatchFirstPaint(const QString& title);

    // Writes the "raised" line for the top-level window titled `title`.
    static void Raised(const QString& title);
};
