// Checks the generated model profile against models.json, the file it and the
// skins are generated from, and against the built skins: a dialog the
// program opens at a model's size must be drawn by a skin of that size.

#include "ui/framework/ModelProfile.h"

#include "SkinArchive.h"
#include "ui/framework/SkinVariant.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace {

QJsonObject ReadModels()
{
    // DADOVIZUD_MODELS_JSON is a path macro. If the file cannot be opened, the EXPECT fails and an
    // empty object comes back, which the caller's isEmpty assert then stops.
    QFile file(QStringLiteral(DADOVIZUD_MODELS_JSON));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << DADOVIZUD_MODELS_JSON;
    return QJsonDocument::fromJson(file.readAll()).object();
}

DialogGeometry Dialog(const QJsonObject& model, const char* kind)
{
    const QJsonObject dialog
        = model.value(QStringLiteral("dialogs")).toObject().value(QLatin1String(kind)).toObject();
    // A missing dialog or field reads as -1, so it only matches a profile that holds -1 there too.
    return {dialog.value(QStringLiteral("x")).toInt(-1), dialog.value(QStringLiteral("y")).toInt(-1),
        dialog.value(QStringLiteral("W")).toInt(-1), dialog.value(QStringLiteral("H")).toInt(-1)};
}

std::string Text(const QJsonObject& model, const char* field)
{
    // A missing or non-string field reads as "<missing>", so the failure shows which field was
    // absent.
    return model.value(QLatin1String(field)).toString(QStringLiteral("<missing>")).toStdString();
}

bool Flag(const QJsonObject& model, const char* field)
{
    const QJsonValue value = model.value(QLatin1String(field));
    // A field that is missing or not a boolean fails here, and toBool then gives false.
    EXPECT_TRUE(value.isBool()) << field;
    return value.toBool();
}

} // namespace

// Lets failures show a geometry as its numbers.
void PrintTo(const DialogGeometry& geometry, std::ostream* out)
{
    *out << "{" << geometry.dx << ", " << geometry.dy << ", " << geometry.width << " x " << geometry.height
         << "}";
}

TEST(ModelProfile, HoldsEveryModelOfModelsJsonWithItsValues)
{
    const QJsonObject models = ReadModels();
    ASSERT_FALSE(models.isEmpty());
    std::set<std::string> tableModels;
    // Collects the model names of the generated table.
    for (const ModelProfile& profile : ModelProfile::All()) {
        tableModels.insert(profile.model);
    }
    std::set<std::string> jsonModels;
    // The keys of the top-level JSON object are the model names.
    for (const QString& name : models.keys()) {
        jsonModels.insert(name.toStdString());
    }
    // Set equality checks both ways: no model may be only in the table, and none only in
    // models.json.
    ASSERT_EQ(tableModels, jsonModels);

    for (const ModelProfile& profile : ModelProfile::All()) {
        // After the assert above, every table name is a key of the JSON, so this lookup finds an
        // object.
        const QJsonObject model = models.value(QLatin1String(profile.model)).toObject();
        // SCOPED_TRACE adds the model name to every failure inside this iteration.
        SCOPED_TRACE(profile.model);
        EXPECT_EQ(profile.panel, Flag(model, "panel"));
        EXPECT_EQ(profile.skinSuffix, Text(model, "skin_suffix"));
        EXPECT_EQ(profile.panelSkinSuffix, Text(model, "panel_skin_suffix"));
        EXPECT_EQ(profile.keyPrefix, Text(model, "key_prefix"));
        EXPECT_EQ(profile.dialogs.panel, Dialog(model, "panel"));
        EXPECT_EQ(profile.dialogs.entry, Dialog(model, "entry"));
        EXPECT_EQ(profile.dialogs.popup, Dialog(model, "popup"));
        EXPECT_EQ(profile.dialogs.drive, Dialog(model, "drive"));
        EXPECT_EQ(profile.dialogs.modifypath, Dialog(model, "modifypath"));
        EXPECT_EQ(profile.dialogs.edit, Dialog(model, "edit"));
        EXPECT_EQ(profile.dialogs.support, Dialog(model, "support"));
        EXPECT_EQ(profile.dialogs.bind, Dialog(model, "bind"));
        EXPECT_EQ(profile.dialogs.bindmanage, Dialog(model, "bindmanage"));
        EXPECT_EQ(profile.dialogs.bindchild, Dialog(model, "bindchild"));
        EXPECT_EQ(profile.dialogs.bindqr, Dialog(model, "bindqr"));
        EXPECT_EQ(profile.popupCentred, Flag(model, "popup_centred"));
        // The default row is the one every unknown model name gets.
        EXPECT_EQ(&ModelProfile::For("no such model") == &profile, Flag(model, "default"));
    }
}

TEST(ModelProfile, DialogsHaveTheSizeOfTheSkinsTheyLoad)
{
    struct Case {
        const char* page;
        SkinVariants variants;
        bool panelOnly; // the skin exists for the keypad models only
        // A pointer to member, so one row picks the same dialog field out of every profile's
        // ModelDialogs.
        DialogGeometry ModelDialogs::*dialog;
    };
    // Each row names a page, the variant kinds its skin file comes in, whether only panel models
    // have it, and which dialog geometry opens it.
    const Case cases[] = {
        {"datamanage", SkinVariants::PanelOnly, true, &ModelDialogs::panel},
        {"systemset", SkinVariants::PanelOnly, true, &ModelDialogs::panel},
        {"systemlang", SkinVariants::PanelOnly, true, &ModelDialogs::entry},
        {"systemlock", SkinVariants::PanelOnly, true, &ModelDialogs::entry},
        {"ad", SkinVariants::ModelOnly, false, &ModelDialogs::popup},
        {"kddrive", SkinVariants::PanelOnly, true, &ModelDialogs::drive},
        {"setKdDrive", SkinVariants::PanelOnly, true, &ModelDialogs::drive},
        {"newfolder", SkinVariants::All, false, &ModelDialogs::drive},
        {"folderinfo", SkinVariants::All, false, &ModelDialogs::drive},
        {"modifypath", SkinVariants::LanguageOnly, false, &ModelDialogs::modifypath},
        {"fixreg", SkinVariants::PanelOnly, true, &ModelDialogs::panel},
        {"editpost", SkinVariants::All, false, &ModelDialogs::repair_form_key},
        {"postnext", SkinVariants::All, false, &ModelDialogs::repair_problem_key},
        {"postid", SkinVariants::All, false, &ModelDialogs::repair_result},
        // The desktop opens the QR report from its repair page, at 600 x 400.
        {"postcode", SkinVariants::All, true, &ModelDialogs::repair_code},
        {"onlinefixRecord", SkinVariants::PanelOnly, true, &ModelDialogs::repair_records},
        {"fixinfo", SkinVariants::All, false, &ModelDialogs::repair_info},
        {"devinfo", SkinVariants::PanelOnly, true, &ModelDialogs::panel},
        {"remote", SkinVariants::PanelOnly, true, &ModelDialogs::panel},
        {"editdev", SkinVariants::All, false, &ModelDialogs::edit},
        {"oray", SkinVariants::All, false, &ModelDialogs::support},
        {"bind", SkinVariants::All, false, &ModelDialogs::bind},
        {"logout", SkinVariants::All, false, &ModelDialogs::bind},
        {"bindmanage", SkinVariants::All, false, &ModelDialogs::bindmanage},
        {"login", SkinVariants::All, false, &ModelDialogs::bindchild},
        {"unbind", SkinVariants::All, false, &ModelDialogs::bindchild},
    };
    // The constructor throws when skin.zip cannot be opened, which fails the test.
    const SkinArchive archive(BuiltSkinArchivePath());
    for (const ModelProfile& profile : ModelProfile::All()) {
        for (const Case& c : cases) {
            // Rows marked panelOnly are skipped for models whose profile has panel false.
            if (c.panelOnly && !profile.panel) {
                continue;
            }
            // Only the English variant is checked for each model; SkinFile turns the page and its
            // variant kinds into the archive member name.
            const std::string file = SkinVariant(profile.model, "English").SkinFile(c.page, c.variants);
            const std::optional<std::string> text = archive.Read(file);
            ASSERT_TRUE(text.has_value()) << file;
            pugi::xml_document document;
            // load_buffer parses from the string's bytes and length, so the text needs no
            // terminator.
            ASSERT_TRUE(document.load_buffer(text->data(), text->size())) << file;
            // Applies the row's member pointer to this profile's dialogs.
            const DialogGeometry& dialog = profile.dialogs.*c.dialog;
            // The Window root's size attribute is "width,height", so a 600 x 400 dialog must read
            // "600,400".
            EXPECT_EQ(std::string(document.child("Window").attribute("size").value()),
                std::to_string(dialog.width) + "," + std::to_string(dialog.height))
                << profile.model << " " << file;
        }
    }
}
