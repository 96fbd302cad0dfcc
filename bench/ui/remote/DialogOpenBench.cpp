/*
 * Times opening each device and remote dialog for a panel or desktop model. OpenDialog starts a
 * KdCloudAdapter process for the model, loads UiSettings from it, and takes the dialog size from
 * the model's profile. Each iteration creates the frame and paints it whole into an offscreen
 * image. It then closes and destroys the frame with timing paused, so only creation and the first
 * full paint are counted.
 */
#include "link/KdZmqReceive.h"
#include "support/ProgramFolder.h"
#include "support/StandInProcess.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/device/KdCloudCheckDevInfoFrame.h"
#include "ui/device/KdCloudDevInfoFrame.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/UiSettings.h"
#include "ui/remote/KdCloudOrayFrame.h"
#include "ui/remote/KdCloudRemoteFrame.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

using namespace DuiLib;

namespace {

// What the press that opens a dialog costs until the operator sees it: the
// dialog is made, builds its skin, asks the stand-in adapter what it shows,
// and is painted whole. (The modal loop that then runs adds nothing.)
template<typename Frame, typename... Args>
void OpenDialog(benchmark::State& state, const char* model, DialogGeometry ModelDialogs::*kind, Args&... args)
{
    const QString bin = ProgramFolder();
    StandInProcess adapter(bin, QString::fromLatin1(model), QStringLiteral("dialog-open-bench.log"));
    if (!adapter.Running()) {
        state.SkipWithError("the stand-in adapter did not start");
        return;
    }
    CPaintManagerUI::SetResourcePath(bin.toLocal8Bit().constData());
    UiSettings::Shared().Load();
    // The loaded model must equal the requested one; otherwise the settings did not come from this
    // adapter's answer, and the run is skipped.
    if (UiSettings::Shared().Model() != model) {
        state.SkipWithError("the stand-in adapter did not answer");
        return;
    }
    // kind selects the profile's panel, edit or support geometry, which sizes both the window and
    // the image.
    const DialogGeometry geometry = ModelProfile::For(model).dialogs.*kind;
    QImage image(geometry.width, geometry.height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // args are passed as lvalues, so every frame made in the loop gets the same receiver from
        // the calling benchmark.
        auto frame = std::make_unique<Frame>(args...);
        if (frame->Create(nullptr, "dialog", kDialogStyle, 0, 0, 0, geometry.width, geometry.height)
            == nullptr) {
            state.SkipWithError("the dialog could not be created");
            return;
        }
        // Ending the painter before DoNotOptimize flushes the drawing into the image within the
        // timed part.
        QPainter painter(&image);
        frame->PaintManager().Paint(painter, RECT {0, 0, geometry.width, geometry.height});
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        // Closing, draining events and destroying the frame are excluded from the time. The reset
        // here ensures the next Create never overlaps a live frame.
        state.PauseTiming();
        frame->Close(1);
        QApplication::processEvents();
        frame.reset();
        state.ResumeTiming();
    }
}

void DeviceView(benchmark::State& state)
{
    OpenDialog<KdCloudCheckDevInfoFrame>(state, "PX10", &ModelDialogs::panel);
}

void DeviceEditPanel(benchmark::State& state)
{
    OpenDialog<KdCloudDevInfoFrame>(state, "PX10", &ModelDialogs::edit);
}

void DeviceEditDesktop(benchmark::State& state)
{
    OpenDialog<KdCloudDevInfoFrame>(state, "Normal", &ModelDialogs::edit);
}

void Remote(benchmark::State& state)
{
    // The receiver binds to a system-chosen local port and outlives every frame, because
    // OpenDialog returns before it is destroyed.
    KdZmqReceive receiver("tcp://127.0.0.1:*");
    OpenDialog<KdCloudRemoteFrame>(state, "PX10", &ModelDialogs::panel, receiver);
}

void RemoteSupportPanel(benchmark::State& state)
{
    KdZmqReceive receiver("tcp://127.0.0.1:*");
    OpenDialog<KdCloudOrayFrame>(state, "PX10", &ModelDialogs::support, receiver);
}

void RemoteSupportDesktop(benchmark::State& state)
{
    KdZmqReceive receiver("tcp://127.0.0.1:*");
    OpenDialog<KdCloudOrayFrame>(state, "Normal", &ModelDialogs::support, receiver);
}

} // namespace

BENCHMARK(DeviceView)->Unit(benchmark::kMillisecond);
BENCHMARK(DeviceEditPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(DeviceEditDesktop)->Unit(benchmark::kMillisecond);
BENCHMARK(Remote)->Unit(benchmark::kMillisecond);
BENCHMARK(RemoteSupportPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(RemoteSupportDesktop)->Unit(benchmark::kMillisecond);
