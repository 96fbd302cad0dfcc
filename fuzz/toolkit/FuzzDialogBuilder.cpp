// Feeds arbitrary skin markup to the skin builder, then lays the tree out and
// paints it, as a window would with a damaged skin file.

#include "toolkit/DuiLib.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <string>

namespace {

// Names the callback answers, as the program's callbacks do for their own
// controls.
class FuzzCallback : public DuiLib::IDialogBuilderCallback {
public:
    DuiLib::CControlUI* CreateControl(DuiLib::LPCTSTR pstrClass) override
    {
        std::string name(pstrClass);
        if (name == "Pie" || name == "TimeLine")
            return new DuiLib::CLabelUI();
        if (name == "DataManaget")
            return new DuiLib::CContainerUI();
        return nullptr;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The builder takes markup when the text starts with '<'; anything else
    // is a resource name, which is not what this target is about.
    std::string xml = "<";
    xml.append(reinterpret_cast<const char*>(data), size);
    FuzzCallback callback;
    DuiLib::CPaintManagerUI manager;
    DuiLib::CDialogBuilder builder;
    DuiLib::CControlUI* root = builder.Create(xml.c_str(), nullptr, &callback, &manager);
    if (root == nullptr)
        return 0;
    manager.AttachDialog(root);
    manager.UpdateLayout();
    QImage target(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    manager.Paint(painter, DuiLib::RECT {0, 0, 64, 64});
    manager.SetNextTabControl(true);
    manager.FindControl(DuiLib::POINT {10, 10});
    return 0;
}
