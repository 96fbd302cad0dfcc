#pragma once

#include "link/AdapterLinkOptions.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// What a service technician gets from "DaDovizud --diagnostics FILE": the
// files of the archive, collected without the program's windows and without
// its instance lock, so that it works while the program runs and when the
// adapter is absent.
class DiagnosticsReport {
public:
    // Where the facts come from; ForThisMachine gives the program's own.
    struct Sources {
        AdapterLinkOptions adapter;
        // The crash report folder (with a trailing slash, or empty for none).
        std::string crashFolder;
        // "Device.json".
        std::string deviceFile;
        // The log's folder.
        std::string logFolder;
        std::size_t logLines = 500;

        static Sources ForThisMachine();
    };

    // One file of the archive: its name and its content.
    using Entry = std::pair<std::string, std::string>;

    // Returns "about.txt" (version, build, model and language, the mapped
    // drive folders, whether the adapter and the CNC software run and the
    // adapter's reply time), "log.txt" (the last lines of the log),
    // "Device.json" with its contacts masked, and "crash/<name>" for every
    // crash report.
    static std::vector<Entry> Collect(const Sources& sources);

    // Returns the device record `json` with the contact phone's digits but
    // the last two and each e-mail address's local part but its first
    // character replaced by '*'. Text that is not a JSON object comes back
    // as one line saying so, without the text itself.
    static std::string MaskDeviceRecord(const std::string& json);
};
