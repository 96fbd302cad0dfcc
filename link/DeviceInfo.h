#pragma once

#include <string>

// The machine's descriptive information, kept by the UI in "Device.json" in
// the adapter's data folder. Texts are in the ANSI code page in memory and
// UTF-8 in the file.
struct DeviceInfo {
    std::string brand;
    std::string model;
    int category = -1; // -1: no category chosen
    int typeDetail = -1; // -1: no detail chosen
    std::string manufacturer;
    std::string agent;
    std::string company;
    std::string contactName;
    std::string contactPhone;
    std::string email;
    std::string address;
    std::string serviceNum;
    std::string typeMachine;
    std::string manufacturingCode;

    // Returns the path of "Device.json" on this machine.
    static std::string FilePath();

    // Fills `record` from the file. A missing file gives the initial record;
    // an unparsable one too, after writing the parser's error to standard
    // output. A key that is missing or of another type keeps its initial
    // value; the other keys are still read.
    static void Load(DeviceInfo& record);

    // Replaces the file with `record`, written compactly with sorted keys,
    // then commits the write filter where one protects the disk. The file is
    // replaced atomically: when anything fails, the old file stays as it was.
    // Returns whether the file was replaced; a failure is also written to
    // standard output.
    static bool Save(DeviceInfo record);
};
