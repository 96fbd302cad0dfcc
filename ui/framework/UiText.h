#pragma once

#include <array>
#include <string>

// The constant table of the texts that windows show, one row per text with an
// English and a Chinese form. Windows address the texts by row number, by
// the names in TextRow.h.
//
// The texts are handed out in the ANSI code page 936 (GBK), the encoding of
// every text the UI holds; the UTF-8 forms are there for the adapter link and
// for checks. Both are built once, on first use, from any thread.
//
// Two rows name the cloud portal's web address. It is configuration: the
// environment variable DADOVIZUD_PORTAL_ADDRESS when set and not empty,
// otherwise kDefaultPortalAddress. It is read once, when the table is built.
class UiText {
public:
    static constexpr int kRows = 218;
    static constexpr const char* kDefaultPortalAddress = "kdcloud.example.com";

    // Returns the row's text in code page 936: the English form when
    // `english` is true, otherwise the Chinese one. A row outside 0..217 and a
    // row that no window shows give an empty string. The reference stays valid
    // until the process ends.
    static const std::string& Get(int row, bool english);

    // Returns the same text as Get, in UTF-8.
    static const std::string& Utf8(int row, bool english);

    // Returns the cloud portal's web address that the texts name.
    static std::string PortalAddress();

private:
    // One row as written in the sources: UTF-8, with the portal address
    // marked by kPortalMarker.
    struct Source {
        int row;
        const char* english;
        const char* chinese;
    };
    static constexpr const char* kPortalMarker = "{portal}";

    static const std::array<Source, kRows>& Sources();

    struct Table;
    static const Table& Built();
};
