#include "toolkit/ImageCache.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace DuiLib;

namespace {

// Writes a 4x4 picture of one colour in `format` to `path`.
void WritePicture(const QString& path, const char* format, QColor colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, format)) << format;
}

// A 2x2 red PNG and a 2x2 blue BMP, as bytes: saving a picture through Qt
// would load the image plugins itself.
const std::string kRedPng("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02"
                          "\x00\x00\x00\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41"
                          "\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x44\x0c\x10\x0a\x00\x1f\xee\x03\xfd\x8b\x5f\x14"
                          "\xd4\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    73);
const std::string kBlueBmp("\x42\x4d\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x02\x00"
                           "\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x10\x00\x00\x00\x13\x0b"
                           "\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\x00\x00\xff\x00\x00"
                           "\x00\x00\xff\x00\x00\xff\x00\x00\x00\x00",
    70);

void WriteBytes(const QString& path, const std::string& bytes)
{
    std::ofstream file(path.toStdString(), std::ios::binary);
    file << bytes;
}

bool ImagePluginLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("/imageformats/") != std::string::npos;
}

} // namespace

// The skin's own pictures are PNG and BMP files; Qt reads both itself, and
// asking the image plugins instead loads them and their libraries into the
// program at its first paint.
TEST(ImageCacheTest, PngAndBmpPicturesAreReadWithoutImagePlugins)
{
    if (ImagePluginLoaded()) {
        GTEST_SKIP() << "an image plugin was loaded before this test";
    }
    QTemporaryDir dir;
    const QString png = dir.filePath("logo.png");
    const QString bmp = dir.filePath("key.bmp");
    WriteBytes(png, kRedPng);
    WriteBytes(bmp, kBlueBmp);
    EXPECT_EQ(ImageCache::Get(png.toStdString()).pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(ImageCache::Get(bmp.toStdString()).pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_FALSE(ImagePluginLoaded());
}

// A picture is told by its content, not by its name.
TEST(ImageCacheTest, PicturesAreReadWhateverTheirName)
{
    struct Case {
        const char* format;
        const char* name;
    };
    const Case cases[] = {
        {"PNG", "a.bmp"},
        {"BMP", "b.png"},
        {"JPEG", "c.png"},
        {"PNG", "no_suffix"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        WritePicture(path, c.format, Qt::green);
        const QImage image = ImageCache::Get(path.toStdString());
        ASSERT_FALSE(image.isNull()) << c.format << " as " << c.name;
        EXPECT_EQ(qGreen(image.pixel(1, 1)) > 200, true) << c.format << " as " << c.name;
    }
}

TEST(ImageCacheTest, DamagedOrMissingPicturesGiveNoImage)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.png");
    WriteBytes(broken, kRedPng.substr(0, 30));
    EXPECT_TRUE(ImageCache::Get(broken.toStdString()).isNull());
    EXPECT_TRUE(ImageCache::Get(dir.filePath("missing.bmp").toStdString()).isNull());
}
