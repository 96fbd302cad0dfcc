#pragma once

#include <string>
#include <vector>

// A machine category and its machine types, in the order the device
// information's "Category" and "TypeDetail" positions count them.
struct MachineCategory {
    std::string name;
    std::vector<std::string> types;
};

// The machine category lists that the device information offers, in Chinese
// and in English; both lists have the same shape, position for position.
class MachineCategories {
public:
    // Returns the categories in code page 936: the English list when
    // `english` is true, otherwise the Chinese one. Built once, on first use,
    // from any thread; the reference stays valid until the process ends.
    static const std::vector<MachineCategory>& List(bool english);
};
