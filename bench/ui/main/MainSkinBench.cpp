#include "support/ProgramFolder.h"
#include "toolkit/CControlUI.h"
#include "toolkit/CDialogBuilder.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/framework/CDialogBuilderCallbackEx.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

using namespace DuiLib;

namespace {

// The program's own "skin.zip", cached as the program caches it.
void UseProgramSkins()
{
    const QString bin = ProgramFolder();
    CPaintManagerUI::SetResourcePath(bin.toLocal8Bit().constData());
    CPaintManagerUI::SetResourceZip("skin.zip", true);
}

// Building a main window skin with its embedded pages and charts, as the
// window does when it is created.
void BuildMainSkin(benchmark::State& state, const char* skin)
{
    UseProgramSkins();
    CPaintManagerUI manager;
    CDialogBuilderCallbackEx callback;
    for (auto _ : state) {
        CDialogBuilder builder;
        std::unique_ptr<CControlUI> root(builder.Create(skin, nullptr, &callback, &manager));
        if (!root) {
            state.SkipWithError("the skin did not build");
            return;
        }
    }
}
BENCHMARK_CAPTURE(BuildMainSkin, Desktop, "skin_devinfo.xml")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildMainSkin, PanelPX20, "skin_index_px20.xml")->Unit(benchmark::kMicrosecond);

// A full repaint of the PX20 menu screen, 1024 x 768.
void BM_RepaintPanelMainWindow(benchmark::State& state)
{
    UseProgramSkins();
    CPaintManagerUI manager;
    CDialogBuilderCallbackEx callback;
    CDialogBuilder builder;
    CControlUI* root = builder.Create("skin_index_px20.xml", nullptr, &callback, &manager);
    if (root == nullptr) {
        state.SkipWithError("the skin did not build");
        return;
    }
    manager.AttachDialog(root);
    root->SetPos(RECT {0, 0, 1024, 768});
    QImage target(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        manager.Paint(painter, RECT {0, 0, 1024, 768});
    }
}
BENCHMARK(BM_RepaintPanelMainWindow)->Unit(benchmark::kMicrosecond);

} // namespace
