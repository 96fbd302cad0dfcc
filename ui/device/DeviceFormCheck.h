#pragma once

#include <string>

// The check of the contact fields of the device information form before it
// is saved. Empty fields are not checked; nothing is required here.
class DeviceFormCheck {
public:
    // Which fields were refused, and the message that names them ("Error
    // parameters: Email, Telephone number" in the operator's language, ANSI
    // text), empty when every field passed.
    struct Result {
        bool emailRefused = false;
        bool phoneRefused = false;
        bool servicePhoneRefused = false;
        std::string message;

        bool Passed() const { return message.empty(); }
    };

    // Checks the e-mail address, the contact's phone and the repair
    // receiver's phone (ANSI texts, already trimmed).
    static Result Check(
        const std::string& email, const std::string& phone, const std::string& servicePhone, bool english);
};
