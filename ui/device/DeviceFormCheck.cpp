/*
 * Checks the three optional contact fields and builds one message naming every refused field. The
 * names are joined from the text table's item rows in the operator's language.
 */
#include "ui/device/DeviceFormCheck.h"

#include "platform/TextEncoding.h"
#include "platform/Validators.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiText.h"

DeviceFormCheck::Result DeviceFormCheck::Check(
    const std::string& email, const std::string& phone, const std::string& servicePhone, bool english)
{
    Result result;
    // An empty field counts as accepted; only a non-empty one goes to the validator.
    result.emailRefused = !email.empty() && !IsValidEmail(email);
    result.phoneRefused = !phone.empty() && !IsValidPhone(phone);
    result.servicePhoneRefused = !servicePhone.empty() && !IsValidPhone(servicePhone);

    std::string items;
    const std::pair<bool, int> refusals[] = {
        {result.emailRefused, TextRow::ItemEmail},
        {result.phoneRefused, TextRow::ItemTelephone},
        {result.servicePhoneRefused, TextRow::ItemReceiverPhone},
    };
    for (const auto& [refused, row] : refusals) {
        if (refused) {
            items += UiText::Get(row, english);
        }
    }
    if (items.empty()) {
        return result;
    }
    // Every item ends in a separator; the last one goes.
    const std::string separator = english ? ", " : Utf8ToAnsi("、");
    items.resize(items.size() - separator.size());
    result.message = (english ? std::string("Error parameters: ") : Utf8ToAnsi("以下参数错误：")) + items;
    return result;
}
