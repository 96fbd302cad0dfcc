// Speed of opening a skin archive, of building a desktop-sized skin from the
// cached skin archive and of repainting a whole 1024x768 window with it.

#include "toolkit/DuiLib.h"
#include "toolkit/ZipArchive.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

using namespace DuiLib;

namespace {

using ZipEntries = std::vector<std::pair<std::string, QByteArray>>;

// Writes a zip archive of `entries` (path inside the archive, bytes) to
// `path`.
void WriteZip(const std::string& path, const ZipEntries& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, data] : entries) {
        zip_source_t* source
            = zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    zip_close(archive);
}

// The skin archive of the benchmarks: the representative skin beside this
// file and the images it names, in a temporary resource folder.
class BenchResources {
public:
    BenchResources()
    {
        QFile skin(QStringLiteral(DADOVIZUD_BENCH_SKIN));
        if (!skin.open(QIODevice::ReadOnly))
            qFatal("cannot read the benchmark skin");
        m_entries.emplace_back("skin_bench.xml", skin.readAll());
        m_entries.emplace_back("qr.png", Png(160, 160, Qt::black));
        m_entries.emplace_back("btn.png", Png(80, 36, QColor(0, 138, 245)));
        WriteZip(m_dir.filePath("skin.zip").toStdString(), m_entries);
        CPaintManagerUI::SetResourcePath(m_dir.path().toLocal8Bit().constData());
        CPaintManagerUI::SetResourceZip("skin.zip", true);
    }

private:
    static QByteArray Png(int width, int height, QColor colour)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return data;
    }

    QTemporaryDir m_dir;
    ZipEntries m_entries;
};

void EnsureResources()
{
    static BenchResources resources;
}

int CountControls(CControlUI* root)
{
    int count = 0;
    root->FindControl(
        [](CControlUI*, LPVOID data) -> CControlUI* {
            ++*static_cast<int*>(data);
            return nullptr;
        },
        &count, UIFIND_ALL);
    return count;
}

class BenchWindow : public WindowImplBase {
protected:
    LPCTSTR GetWindowClassName() const override { return "BenchWindow"; }
    std::string GetSkinFile() override { return "skin_bench.xml"; }
};

void BM_BuildDesktopSkin(benchmark::State& state)
{
    EnsureResources();
    CPaintManagerUI manager;
    int controls = 0;
    for (auto _ : state) {
        CDialogBuilder builder;
        std::unique_ptr<CControlUI> root(builder.Create("skin_bench.xml", nullptr, nullptr, &manager));
        if (!root) {
            state.SkipWithError("the benchmark skin did not build");
            return;
        }
        controls = CountControls(root.get());
    }
    state.counters["controls"] = controls;
}
BENCHMARK(BM_BuildDesktopSkin)->Unit(benchmark::kMicrosecond);

// Opening a skin archive of the program's size (about two hundred skins and
// pictures) and reading one skin from it: what the main window pays once at
// start-up before it builds its skin.
void BM_OpenSkinArchiveAndReadOne(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("skin.zip").toStdString();
    ZipEntries entries;
    for (int i = 0; i < 210; ++i) {
        entries.emplace_back("skin_page_" + std::to_string(i) + "_px20_en.xml", QByteArray(6000, 'x'));
    }
    WriteZip(path, entries);
    for (auto _ : state) {
        ZipArchive opened(path);
        if (!opened.Read("skin_page_105_px20_en.xml")) {
            state.SkipWithError("the archive could not be read");
            return;
        }
    }
}
BENCHMARK(BM_OpenSkinArchiveAndReadOne)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint1024x768(benchmark::State& state)
{
    EnsureResources();
    BenchWindow window;
    window.Create(nullptr, "bench", WS_POPUP, 0, 0, 0, 1024, 768);
    CPaintManagerUI& manager = window.PaintManager();
    manager.UpdateLayout();
    QImage target(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        manager.Paint(painter, RECT {0, 0, 1024, 768});
    }
    state.counters["controls"] = manager.GetRoot() != nullptr ? CountControls(manager.GetRoot()) : 0;
}
BENCHMARK(BM_FullRepaint1024x768)->Unit(benchmark::kMicrosecond);

} // namespace
