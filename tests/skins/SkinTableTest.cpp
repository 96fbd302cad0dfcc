/*
 * Checks the static skin table against fixed expectations: Find picks a row by window class and
 * face, Files expands a row into the skin file names its window loads, FaceOf turns a model into a
 * face, FindEmbedded matches page element names, and KeyImage and KeyImages name the key pictures.
 * Most tests walk a local array of cases and compare each against what SkinTable returns. The last
 * two tests check every row, so a row added to the table must list each control once.
 */
#include "skins/SkinTable.h"

#include "ui/main/KdAdFrameSkin.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

TEST(SkinTable, ExpandsRowsIntoTheFilesTheirWindowsLoad)
{
    struct Case {
        const char* windowClass;
        SkinFace face;
        std::vector<std::string> files;
    };
    // Files is compared as a whole vector, so order counts: the plain file comes before its _en
    // file, and px10 before px20. A Panel row usually gives four files (px10, px10_en, px20,
    // px20_en), but postcode and fixinfo also keep a plain pair, giving six, and KdAdFrame has no
    // _en file on either face.
    const Case cases[] = {
        {"VoDiviravEZUduru", SkinFace::Desktop, {"skin_devinfo.xml", "skin_devinfo_en.xml"}},
        {"VoDiviravEZUduru", SkinFace::Panel,
            {"skin_index_px10.xml", "skin_index_px10_en.xml", "skin_index_px20.xml",
                "skin_index_px20_en.xml"}},
        {"KdCloudDataManage", SkinFace::Desktop, {"skin_datamanage.xml", "skin_datamanage_en.xml"}},
        {"KdDeviceDisk", SkinFace::Desktop, {"skin_kddrive.xml", "skin_kddrive_en.xml"}},
        {"KdAdFrame", SkinFace::Desktop, {"skin_ad.xml"}},
        {"KdAdFrame", SkinFace::Panel, {"skin_ad_px10.xml", "skin_ad_px20.xml"}},
        {"KdSyncFolderListFrame", SkinFace::Panel,
            {"skin_kddrive_px10.xml", "skin_kddrive_px10_en.xml", "skin_kddrive_px20.xml",
                "skin_kddrive_px20_en.xml"}},
        {"KdSetKdDriveFrame", SkinFace::Panel,
            {"skin_setKdDrive_px10.xml", "skin_setKdDrive_px10_en.xml", "skin_setKdDrive_px20.xml",
                "skin_setKdDrive_px20_en.xml"}},
        {"KdCloudNewSyncFolder", SkinFace::Desktop, {"skin_newfolder.xml", "skin_newfolder_en.xml"}},
        {"KdCloudSyncFolderInfo", SkinFace::Panel,
            {"skin_folderinfo_px10.xml", "skin_folderinfo_px10_en.xml", "skin_folderinfo_px20.xml",
                "skin_folderinfo_px20_en.xml"}},
        {"KdCloudModifySyncPath", SkinFace::Desktop, {"skin_modifypath.xml", "skin_modifypath_en.xml"}},
        {"KdCloudFixRegFrame", SkinFace::Panel,
            {"skin_fixreg_px10.xml", "skin_fixreg_px10_en.xml", "skin_fixreg_px20.xml",
                "skin_fixreg_px20_en.xml"}},
        {"KdCloudFixRecordFrame", SkinFace::Panel,
            {"skin_onlinefixRecord_px10.xml", "skin_onlinefixRecord_px10_en.xml",
                "skin_onlinefixRecord_px20.xml", "skin_onlinefixRecord_px20_en.xml"}},
        {"KdOnlineFixPostByCodeFrame", SkinFace::Desktop,
            {"skin_postcode.xml", "skin_postcode_en.xml", "skin_postcode_px10.xml",
                "skin_postcode_px10_en.xml", "skin_postcode_px20.xml", "skin_postcode_px20_en.xml"}},
        {"KdCloudFixInfoFrame", SkinFace::Panel,
            {"skin_fixinfo.xml", "skin_fixinfo_en.xml", "skin_fixinfo_px10.xml", "skin_fixinfo_px10_en.xml",
                "skin_fixinfo_px20.xml", "skin_fixinfo_px20_en.xml"}},
        {"KdCloudLocalPostProblemFrame", SkinFace::Desktop, {"skin_postnext.xml", "skin_postnext_en.xml"}},
        {"KdCloudLocalPostProblemFrame", SkinFace::Panel,
            {"skin_postnext_px10.xml", "skin_postnext_px10_en.xml", "skin_postnext_px20.xml",
                "skin_postnext_px20_en.xml"}},
    };
    // ASSERT_NE stops the test at the first class with no row for its face, since the Files call
    // would dereference it.
    for (const Case& c : cases) {
        const SkinWindow* window = SkinTable::Find(c.windowClass, c.face);
        ASSERT_NE(window, nullptr) << c.windowClass;
        EXPECT_EQ(SkinTable::Files(*window), c.files) << c.windowClass;
    }
}

TEST(SkinTable, FindsTheFaceOfTheMainWindowByModel)
{
    struct Case {
        const char* model;
        const char* page;
    };
    // A model that is none of the three known ones is not a panel.
    const Case cases[] = {{"Normal", "devinfo"}, {"PX10", "index"}, {"PX20", "index"}, {"px20", "devinfo"}};
    // Lower-case "px20" gets the devinfo page like "Normal", while "PX20" gets index, so FaceOf
    // tells model names apart by case; the language is empty in every case.
    for (const Case& c : cases) {
        const SkinWindow* window
            = SkinTable::Find("VoDiviravEZUduru", SkinTable::FaceOf(SkinVariant(c.model, "")));
        ASSERT_NE(window, nullptr) << c.model;
        EXPECT_STREQ(window->page, c.page) << c.model;
    }
    // An unknown class yields nullptr rather than falling back to another row.
    EXPECT_EQ(SkinTable::Find("NoSuchFrame", SkinFace::Desktop), nullptr);
}

TEST(SkinTable, OnlyThePanelPopupHasATitleLabel)
{
    auto hasTitle = [](SkinFace face) {
        // The Find result is used without a check, so this needs a KdAdFrame row for both faces;
        // the first test asserts that both exist.
        const std::vector<std::string>& controls = SkinTable::Find("KdAdFrame", face)->controls;
        return std::find(controls.begin(), controls.end(), AdPopup::LabelTitle) != controls.end();
    };
    EXPECT_TRUE(hasTitle(SkinFace::Panel));
    EXPECT_FALSE(hasTitle(SkinFace::Desktop));
}

TEST(SkinTable, ExpandsListLinesIntoNumberedControls)
{
    // One list line in the row becomes several numbered names: modify_6 exists but modify_7 does
    // not, so that list stops at 6, and msg_2 comes from another list line.
    const std::vector<std::string>& controls = SkinTable::Find("KdDeviceDisk", SkinFace::Desktop)->controls;
    const std::set<std::string> names(controls.begin(), controls.end());
    EXPECT_TRUE(names.count("modify_6"));
    EXPECT_FALSE(names.count("modify_7"));
    EXPECT_TRUE(names.count("msg_2"));
    // A set no smaller than the vector means no numbered name clashes with another name in the
    // row.
    EXPECT_EQ(names.size(), controls.size()) << "a control is listed twice";
}

TEST(SkinTable, NamesKeyPicturesByModelKeyAndState)
{
    // PX10 pictures take the prefix "PX10E" in both languages; the last digit is the state (0 or
    // 1). For PX20, key 7 pressed is a png while key 3 released is a bmp, so the extension depends
    // on model, key and state.
    EXPECT_EQ(SkinTable::KeyImage(SkinVariant("PX10", "Chinese"), 1, false), "PX10E-F1-0.bmp");
    EXPECT_EQ(SkinTable::KeyImage(SkinVariant("PX10", "English"), 6, true), "PX10E-F6-1.bmp");
    EXPECT_EQ(SkinTable::KeyImage(SkinVariant("PX20", "Chinese"), 7, true), "PX20-F7-1.png");
    EXPECT_EQ(SkinTable::KeyImage(SkinVariant("PX20", "Chinese"), 3, false), "PX20-F3-0.bmp");

    const std::vector<std::string> all = SkinTable::KeyImages();
    // KeyImages must give exactly 28 names with no repeats, so a picture named twice is caught
    // here.
    EXPECT_EQ(all.size(), 28u);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
}

TEST(SkinTable, EveryRowListsEachControlOnce)
{
    // Every row is checked, embedded pages and panel faces included.
    for (const SkinWindow& window : SkinTable::Windows()) {
        const std::set<std::string> names(window.controls.begin(), window.controls.end());
        EXPECT_EQ(names.size(), window.controls.size()) << window.windowClass << " " << window.page;
    }
}

TEST(SkinTable, FindsPagesByTheirExactElementName)
{
    // Element names are matched exactly, with the spelling the skins use, such as "DataManaget".
    const std::pair<const char*, const char*> cases[] = {
        {"DataManaget", "KdCloudDataManage"},
        {"Remote", "KdCloudRemote"},
        {"OnlineFix", "KdCloudOnlineFix"},
        {"DataAnalyze", "KdDataAnalyze"},
        {"SystemSet", "KdSystemSet"},
        {"DeviceDisk", "KdDeviceDisk"},
    };
    for (const auto& [element, windowClass] : cases) {
        const SkinWindow* page = SkinTable::FindEmbedded(element);
        ASSERT_NE(page, nullptr) << element;
        EXPECT_STREQ(page->windowClass, windowClass);
    }
    // "DataManage" without the t and lower-case "remote" find nothing, and "TimeLine" is a chart
    // element, not a page.
    EXPECT_EQ(SkinTable::FindEmbedded("DataManage"), nullptr);
    EXPECT_EQ(SkinTable::FindEmbedded("remote"), nullptr);
    EXPECT_EQ(SkinTable::FindEmbedded("TimeLine"), nullptr);
}
