// Checks the built "skin.zip" against the skin table: every file a window
// loads is there and parses, holds every control its window looks up, and
// names only pictures that are there too.

#include "SkinArchive.h"

#include "skins/SkinTable.h"
#include "ui/main/KdAdFrameSkin.h"
#include "ui/main/VoDiviravEZUduruSkin.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace {

using NameCounts = std::map<std::string, int>;

// Counts control names in a tree (fonts carry a family "name", not a control name).
void CountNames(const pugi::xml_node& node, NameCounts& counts)
{
    // Walks the whole subtree depth-first, skipping text and other non-element nodes; children are
    // still visited under Font and Default.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string tag = child.name();
        const pugi::xml_attribute name = child.attribute("name");
        // Font and Default carry name attributes that are not control names, so they are not
        // counted. Two <Button name="ok"> elements give counts["ok"] == 2.
        if (name && tag != "Font" && tag != "Default") {
            ++counts[name.value()];
        }
        CountNames(child, counts);
    }
}

std::string Join(const std::vector<std::string>& items)
{
    std::ostringstream out;
    for (const std::string& item : items) {
        // tellp is 0 only before the first item, so ", " goes between items only: {"a", "b"} gives
        // "a, b".
        out << (out.tellp() > 0 ? ", " : "") << item;
    }
    return out.str();
}

// The picture file an image attribute names: the value itself, or the file='...' of the long form.
std::string ImageFile(const std::string& value)
{
    const std::string key = "file='";
    // "file='k.png' corner='2'" yields "k.png". With no closing quote, everything after file=' is
    // taken; with no file=' at all, the whole value is the file name.
    const size_t start = value.find(key);
    if (start == std::string::npos) {
        return value;
    }
    const size_t end = value.find('\'', start + key.size());
    return value.substr(
        start + key.size(), end == std::string::npos ? std::string::npos : end - start - key.size());
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Pixel size from a BMP or PNG header, or {0, 0} when the data is neither.
std::pair<uint32_t, uint32_t> PictureSize(const std::string& data)
{
    // Little-endian reader for BMP header fields.
    auto little = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(data[at]) | static_cast<uint8_t>(data[at + 1]) << 8
            | static_cast<uint8_t>(data[at + 2]) << 16 | static_cast<uint8_t>(data[at + 3]) << 24);
    };
    // Big-endian reader for PNG IHDR fields.
    auto big = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(data[at]) << 24
            | static_cast<uint8_t>(data[at + 1]) << 16 | static_cast<uint8_t>(data[at + 2]) << 8
            | static_cast<uint8_t>(data[at + 3]));
    };
    // BMP width sits at 18 and height at 22; 26 bytes keep the height read in range.
    if (data.size() >= 26 && data.compare(0, 2, "BM") == 0) {
        return {little(18), little(22)};
    }
    // PNG width sits at 16 and height at 20, after the 8-byte signature and the IHDR chunk's
    // length and type; 24 bytes cover both reads.
    if (data.size() >= 24 && data.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        return {big(16), big(20)};
    }
    return {0, 0};
}

class SkinArchiveTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The error is kept rather than rethrown, so SetUp can fail each test with its message.
        try {
            s_archive = std::make_unique<SkinArchive>(BuiltSkinArchivePath());
        } catch (const std::exception& error) {
            s_error = error.what();
        }
    }
    static void TearDownTestSuite()
    {
        // Clears both shared statics so nothing from this suite outlives it.
        s_documents.clear();
        s_archive.reset();
    }
    // A missing archive fails every test rather than skipping them.
    void SetUp() override { ASSERT_NE(s_archive, nullptr) << s_error; }

    // The parsed skin file, or nullptr when it is missing or does not parse.
    static const pugi::xml_document* Skin(const std::string& file)
    {
        // Caches per file name, including a nullptr for missing or unparsable files, so each
        // member is read and parsed at most once across the suite.
        auto found = s_documents.find(file);
        if (found == s_documents.end()) {
            std::unique_ptr<pugi::xml_document> document;
            if (const std::optional<std::string> text = s_archive->Read(file)) {
                document = std::make_unique<pugi::xml_document>();
                // A parse failure drops the document, so callers see nullptr just as for a missing
                // file.
                if (!document->load_buffer(text->data(), text->size())) {
                    document.reset();
                }
            }
            found = s_documents.emplace(file, std::move(document)).first;
        }
        return found->second.get();
    }

    static NameCounts Names(const std::string& file)
    {
        NameCounts counts;
        // A missing or unparsable file gives empty counts, so every control looked up in it then
        // shows as missing.
        if (const pugi::xml_document* document = Skin(file)) {
            CountNames(*document, counts);
        }
        return counts;
    }

    static std::unique_ptr<SkinArchive> s_archive;
    static std::string s_error;
    static std::map<std::string, std::unique_ptr<pugi::xml_document>> s_documents;
};

std::unique_ptr<SkinArchive> SkinArchiveTest::s_archive;
std::string SkinArchiveTest::s_error;
std::map<std::string, std::unique_ptr<pugi::xml_document>> SkinArchiveTest::s_documents;

TEST_F(SkinArchiveTest, HoldsEveryFileOfTheTableAsWellFormedXml)
{
    for (const SkinWindow& window : SkinTable::Windows()) {
        for (const std::string& file : SkinTable::Files(window)) {
            // The assert stops at the first missing file, while a parse error only marks the file
            // and goes on.
            ASSERT_TRUE(s_archive->Read(file).has_value()) << file << " of " << window.windowClass;
            EXPECT_NE(Skin(file), nullptr) << file << " does not parse";
        }
    }
}

TEST_F(SkinArchiveTest, HoldsNoSkinFileThatNoWindowLoads)
{
    std::set<std::string> known;
    for (const SkinWindow& window : SkinTable::Windows()) {
        const std::vector<std::string> files = SkinTable::Files(window);
        known.insert(files.begin(), files.end());
    }
    for (const std::string& member : s_archive->Names()) {
        // Non-XML members are not checked here.
        if (EndsWith(member, ".xml")) {
            EXPECT_TRUE(known.count(member)) << member << " is in skin.zip but in no row of the skin table";
        }
    }
}

TEST_F(SkinArchiveTest, EveryVariantHoldsEachLookedUpControlExactlyOnce)
{
    for (const SkinWindow& window : SkinTable::Windows()) {
        for (const std::string& file : SkinTable::Files(window)) {
            const NameCounts counts = Names(file);
            std::vector<std::string> missing, repeated;
            // A control found zero times is missing and one found more than once is repeated; both
            // lists are reported per file.
            for (const std::string& control : window.controls) {
                const auto found = counts.find(control);
                if (found == counts.end()) {
                    missing.push_back(control);
                } else if (found->second > 1) {
                    repeated.push_back(control);
                }
            }
            EXPECT_TRUE(missing.empty()) << file << " lacks " << Join(missing);
            EXPECT_TRUE(repeated.empty()) << file << " repeats " << Join(repeated);
        }
    }
}

TEST_F(SkinArchiveTest, EveryVariantHoldsItsCustomElements)
{
    for (const SkinWindow& window : SkinTable::Windows()) {
        for (const std::string& file : SkinTable::Files(window)) {
            const pugi::xml_document* document = Skin(file);
            ASSERT_NE(document, nullptr) << file;
            for (const SkinElement& element : window.elements) {
                // Matches on tag and, when the row gives a name, on the name attribute as well; a
                // null name accepts any element with that tag.
                const pugi::xml_node found = document->find_node([&](const pugi::xml_node& node) {
                    return std::string(node.name()) == element.element
                        && (element.name == nullptr
                            || std::string(node.attribute("name").value()) == element.name);
                });
                EXPECT_TRUE(found) << file << " lacks <" << element.element << "> "
                                   << (element.name != nullptr ? element.name : "");
            }
        }
    }
}

// The desktop pages are built into the main window's tree, where the window
// finds controls by name: a name looked up there must occur once in the whole
// tree, or the window would act on the wrong control.
TEST_F(SkinArchiveTest, DesktopFaceNamesAreUniqueAcrossTheMainSkinAndItsPages)
{
    const SkinWindow* main = SkinTable::Find("VoDiviravEZUduru", SkinFace::Desktop);
    ASSERT_NE(main, nullptr);
    for (const char* language : {"Chinese", "English"}) {
        const SkinVariant variant("Normal", language);
        // Starts from the main skin's own counts, then adds the counts of each page the main skin
        // embeds.
        NameCounts tree = Names(variant.SkinFile(main->page, main->variants));
        std::vector<std::string> lookedUp = main->controls;
        for (const SkinElement& element : main->elements) {
            // Only elements FindEmbedded knows as pages are merged in; other custom elements add
            // no names.
            if (const SkinWindow* page = SkinTable::FindEmbedded(element.element)) {
                for (const auto& [name, count] : Names(variant.SkinFile(page->page, page->variants))) {
                    tree[name] += count;
                }
                lookedUp.insert(lookedUp.end(), page->controls.begin(), page->controls.end());
            }
        }
        for (const std::string& name : lookedUp) {
            // tree[name] inserts 0 for a name found nowhere, so a missing control fails here just
            // like a repeated one.
            EXPECT_EQ(tree[name], 1) << language << ": " << name;
        }
    }
}

TEST_F(SkinArchiveTest, EveryPictureASkinNamesIsInTheArchive)
{
    const std::vector<std::string> members = s_archive->Names();
    const std::set<std::string> present(members.begin(), members.end());
    for (const std::string& file : members) {
        if (!EndsWith(file, ".xml")) {
            continue;
        }
        const pugi::xml_document* document = Skin(file);
        ASSERT_NE(document, nullptr) << file;
        // Selects every attribute, at any depth, whose name contains "image", such as bkimage. An
        // empty value names no picture and is skipped.
        for (const pugi::xpath_node& hit : document->select_nodes("//@*[contains(name(), 'image')]")) {
            const std::string value = hit.attribute().value();
            if (!value.empty()) {
                EXPECT_TRUE(present.count(ImageFile(value)))
                    << file << ": " << hit.attribute().name() << "=" << value;
            }
        }
    }
}

TEST_F(SkinArchiveTest, KeyPicturesOfEachModelArePresentAndOfOneSize)
{
    std::map<std::string, std::set<std::pair<uint32_t, uint32_t>>> sizes;
    for (const std::string& image : SkinTable::KeyImages()) {
        const std::optional<std::string> data = s_archive->Read(image);
        ASSERT_TRUE(data.has_value()) << image;
        const auto size = PictureSize(*data);
        EXPECT_GT(size.first, 0u) << image << " is not a picture of its kind";
        // Groups by the name up to the first '-', taken as the model; a name without '-' forms its
        // own group. Each group must end up with a single size.
        sizes[image.substr(0, image.find('-'))].insert(size);
    }
    for (const auto& [model, modelSizes] : sizes) {
        EXPECT_EQ(modelSizes.size(), 1u) << model << " key pictures differ in size";
    }
}

TEST_F(SkinArchiveTest, SoftKeysStartWithTheirModelsReleasedKeyPicture)
{
    struct Case {
        const char* model;
        const char* windowClass;
        std::vector<std::pair<int, const char*>> keys;
    };
    std::vector<std::pair<int, const char*>> mainKeys;
    for (int key = 1; key <= 7; ++key) {
        // Keys 1 to 7 map to kSoftKeys[0] to kSoftKeys[6]; the ad popup checks keys 6 and 7 only.
        mainKeys.emplace_back(key, MainPanel::kSoftKeys[key - 1]);
    }
    const std::vector<std::pair<int, const char*>> adKeys = {{6, AdPopup::BtnCheck}, {7, AdPopup::BtnClose}};
    const Case cases[] = {{"PX10", "VoDiviravEZUduru", mainKeys}, {"PX20", "VoDiviravEZUduru", mainKeys},
        {"PX10", "KdAdFrame", adKeys}, {"PX20", "KdAdFrame", adKeys}};
    for (const Case& c : cases) {
        const SkinWindow* window = SkinTable::Find(c.windowClass, SkinFace::Panel);
        ASSERT_NE(window, nullptr);
        for (const char* language : {"Chinese", "English"}) {
            const SkinVariant variant(c.model, language);
            const std::string file = variant.SkinFile(window->page, window->variants);
            const pugi::xml_document* document = Skin(file);
            ASSERT_NE(document, nullptr) << file;
            for (const auto& [key, name] : c.keys) {
                // Matches by name anywhere in the tree. If nothing matches, the empty node's
                // bkimage reads as an empty string and the comparison fails.
                const pugi::xml_node button = document->find_node([&](const pugi::xml_node& node) {
                    return std::string(node.attribute("name").value()) == name;
                });
                // false asks KeyImage for the released picture of this key in this model and
                // language.
                EXPECT_EQ(std::string(button.attribute("bkimage").value()),
                    SkinTable::KeyImage(variant, key, false))
                    << file << ": " << name;
            }
        }
    }
}

TEST_F(SkinArchiveTest, WindowsHaveTheSizeTheyAreCreatedWith)
{
    const std::pair<const char*, const char*> cases[] = {
        {"skin_devinfo.xml", "800,600"},
        {"skin_devinfo_en.xml", "800,600"},
        {"skin_index_px10.xml", "800,600"},
        {"skin_index_px10_en.xml", "800,600"},
        {"skin_index_px20.xml", "1024,768"},
        {"skin_index_px20_en.xml", "1024,768"},
        {"skin_ad.xml", "300,250"},
        {"skin_ad_px10.xml", "800,250"},
        {"skin_ad_px20.xml", "300,250"},
    };
    // Fixed expected sizes for the device-info, index and ad skins in each language or model
    // variant.
    for (const auto& [file, size] : cases) {
        const pugi::xml_document* document = Skin(file);
        ASSERT_NE(document, nullptr) << file;
        EXPECT_EQ(std::string(document->child("Window").attribute("size").value()), size) << file;
    }
}

// Charts are drawn in windows placed in the dialog's coordinates: each must
// lie inside the skin's window.
TEST_F(SkinArchiveTest, ChartWindowsLieInsideTheirSkinsWindow)
{
    const SkinWindow* panel = SkinTable::Find("VoDiviravEZUduru", SkinFace::Panel);
    ASSERT_NE(panel, nullptr);
    for (const std::string& file : SkinTable::Files(*panel)) {
        const pugi::xml_document* document = Skin(file);
        ASSERT_NE(document, nullptr) << file;
        int width = 0, height = 0;
        // The Window size must parse as two integers, or this file fails and the rest of the test
        // stops.
        ASSERT_EQ(
            std::sscanf(document->child("Window").attribute("size").value(), "%d,%d", &width, &height), 2);
        // Every element with a Wndpos attribute, at any depth, is checked as a chart window.
        for (const pugi::xpath_node& hit : document->select_nodes("//*[@Wndpos]")) {
            int x = 0, y = 0, w = 0, h = 0;
            const char* wndpos = hit.node().attribute("Wndpos").value();
            ASSERT_EQ(std::sscanf(wndpos, "%d,%d,%d,%d", &x, &y, &w, &h), 4) << file << ": " << wndpos;
            // In an 800,600 window, Wndpos 700,500,100,100 ends exactly at the edge and passes,
            // while 700,500,101,100 ends at x 801 and fails.
            EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height)
                << file << ": " << hit.node().attribute("name").value() << " Wndpos=" << wndpos;
        }
    }
}

// Fonts belong to the window: a desktop page has none of its own and uses the
// main window's, so every font id a skin uses must be defined there.
TEST_F(SkinArchiveTest, EveryFontIdUsedIsDefinedByTheWindow)
{
    const SkinWindow* main = SkinTable::Find("VoDiviravEZUduru", SkinFace::Desktop);
    ASSERT_NE(main, nullptr);
    for (const SkinWindow& window : SkinTable::Windows()) {
        for (const std::string& file : SkinTable::Files(window)) {
            const pugi::xml_document* document = Skin(file);
            ASSERT_NE(document, nullptr) << file;
            // A top-level window owns its fonts. An embedded page uses the Normal desktop main
            // skin of the same language, chosen by whether its file ends in _en.xml.
            const std::string owner = window.embeddedAs == nullptr
                ? file
                : SkinVariant("Normal", EndsWith(file, "_en.xml") ? "English" : "Chinese")
                      .SkinFile(main->page, main->variants);
            const pugi::xml_document* ownerDocument = Skin(owner);
            ASSERT_NE(ownerDocument, nullptr) << owner;
            // Embedded pages must have no Window root, and top-level skins must have one.
            EXPECT_EQ(window.embeddedAs != nullptr, !document->child("Window")) << file;
            std::set<std::string> defined;
            // Defined ids are the id attributes of Font elements directly under the owner's
            // Window.
            for (const pugi::xml_node& font : ownerDocument->child("Window").children("Font")) {
                defined.insert(font.attribute("id").value());
            }
            // Any attribute whose name contains "font" must hold one of those ids.
            for (const pugi::xpath_node& hit : document->select_nodes("//@*[contains(name(), 'font')]")) {
                EXPECT_TRUE(defined.count(hit.attribute().value()))
                    << file << ": " << hit.attribute().name() << "=" << hit.attribute().value();
            }
        }
    }
}

} // namespace
