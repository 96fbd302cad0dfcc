/*
 * Maps the service states 0 to 3 to their text rows and every other number to -1.
 */
#include "ui/remote/SupportStatus.h"

#include "ui/framework/TextRow.h"

int SupportStatus::Row(int status)
{
    switch (status) {
    case 0:
        return TextRow::Offline;
    case 1:
        return TextRow::Online;
    case 2:
        return TextRow::LoggingIn;
    case 3:
        return TextRow::Reconnecting;
    default:
        return -1;
    }
}
