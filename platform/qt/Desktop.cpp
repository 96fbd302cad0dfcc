/*
 * Keeps one installed desktop in a function-local static shared by Desktop() and SetDesktop();
 * Desktop() creates a Qt desktop whenever none is installed, including after SetDesktop(nullptr).
 */
#include "platform/qt/Desktop.h"

#include "platform/qt/QtDesktop.h"

namespace {

std::shared_ptr<IDesktop>& InstalledDesktop()
{
    static std::shared_ptr<IDesktop> desktop;
    return desktop;
}

} // namespace

IDesktop& Desktop()
{
    std::shared_ptr<IDesktop>& desktop = InstalledDesktop();
    if (!desktop) {
        desktop = std::make_shared<QtDesktop>();
    }
    return *desktop;
}

void SetDesktop(std::shared_ptr<IDesktop> desktop)
{
    InstalledDesktop() = std::move(desktop);
}
