// skin-images: writes every picture the skins name into one folder.
//
//   skin-images <palette.json> <models.json> <output folder>
//
// Every keypad model ("panel") gets key pictures named by its key_prefix
// ("PX10E-F1-0.bmp" ... "PX20-F7-1.png": key, then 0 released or 1 pressed);
// their sizes come from the model's key metrics so that the pictures fit the
// soft-key buttons.

#include "SkinPainter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <stdexcept>

namespace {

// Throws for a file that cannot be opened or whose content is not a JSON object, with the parser's
// message.
QJsonObject ReadObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        throw std::runtime_error(path.toStdString() + ": " + error.errorString().toStdString());
    }
    return document.object();
}

// The format follows the extension. BMP pictures are converted to RGB32, which drops alpha. A null
// image, such as one from an unknown icon name, throws here instead of being written.
void Save(const QImage& image, const QDir& folder, const QString& name)
{
    const bool bitmap = name.endsWith(QLatin1String(".bmp"));
    const QImage stored = bitmap ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (image.isNull() || !stored.save(folder.filePath(name), bitmap ? "BMP" : "PNG")) {
        throw std::runtime_error("cannot write " + name.toStdString());
    }
}

// Only a JSON number is accepted; any other type or a missing key throws with the key's name.
int Metric(const QJsonObject& model, const char* key)
{
    const QJsonValue value = model.value(QLatin1String(key));
    if (!value.isDouble()) {
        throw std::runtime_error(std::string("model metric missing: ") + key);
    }
    return value.toInt();
}

// Writes 14 files, keys 1 to 7 each released (0) and pressed (1). The name is the prefix, the key,
// a dash, the state and the extension; key 7 is PNG so its transparent corners survive.
void WriteKeys(
    const SkinPainter& painter, const QJsonObject& model, const QString& prefix, const QDir& folder)
{
    const int width = Metric(model, "key_w");
    const int height = Metric(model, "key_h");
    const int chipWidth = Metric(model, "key_chip_w");
    const int chipHeight = Metric(model, "key_chip_h");
    for (int key = 1; key <= 7; ++key) {
        for (int pressed = 0; pressed <= 1; ++pressed) {
            const QString name = QStringLiteral("%1%2-%3.%4")
                                     .arg(prefix)
                                     .arg(key)
                                     .arg(pressed)
                                     .arg(key == 7 ? "png" : "bmp");
            Save(painter.Key(key, pressed == 1, width, height, chipWidth, chipHeight), folder, name);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // QGuiApplication must exist before QFont and text painting are used, so it is created before
    // the argument check.
    QGuiApplication application(argc, argv);
    // Exit codes: 2 for wrong usage, 1 for any thrown error, 0 when every picture is written.
    if (argc != 4) {
        std::fprintf(stderr, "usage: skin-images <palette.json> <models.json> <output folder>\n");
        return 2;
    }
    try {
        const SkinPainter painter(ReadObject(QString::fromLocal8Bit(argv[1])));
        const QJsonObject models = ReadObject(QString::fromLocal8Bit(argv[2]));
        QDir folder(QString::fromLocal8Bit(argv[3]));
        // `mkpath(".")` creates the folder with any parents and also succeeds when it already
        // exists.
        if (!folder.mkpath(QStringLiteral("."))) {
            throw std::runtime_error("cannot create the output folder");
        }
        // Non-object entries become empty objects, whose missing "panel" flag reads as false, so
        // they are skipped.
        for (const QJsonValue value : models) {
            const QJsonObject model = value.toObject();
            if (model.value(QLatin1String("panel")).toBool()) {
                WriteKeys(painter, model, model.value(QLatin1String("key_prefix")).toString(), folder);
            }
        }
        Save(painter.Switch(true, 48, 24), folder, QStringLiteral("checked.png"));
        Save(painter.Switch(false, 48, 24), folder, QStringLiteral("unchecked.png"));
        // These names must match the branches of `NavIcon`; any other name yields a null image,
        // which `Save` rejects.
        for (const char* name :
            {"devinfo", "datamanage", "remote", "onlinefix", "analyze", "kddrive", "systemset"}) {
            Save(painter.NavIcon(QLatin1String(name)), folder,
                QStringLiteral("icon_%1.png").arg(QLatin1String(name)));
        }
        Save(painter.NavBar(4, 22), folder, QStringLiteral("nav_bar.png"));
        for (int size : {16, 32, 48, 64, 128, 256}) {
            Save(painter.Logo(size), folder, QStringLiteral("logo_%1.png").arg(size));
        }
        Save(painter.ComboArrow(12, 7), folder, QStringLiteral("combo_arrow.png"));
        Save(painter.MessageIcon(40), folder, QStringLiteral("msg_icon.png"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "skin-images: %s\n", error.what());
        return 1;
    }
    return 0;
}
