/*
 * Checks how SkinVariant builds a skin file name from the page, the model and the interface
 * language, and which model names count as panels.
 */
#include "ui/framework/SkinVariant.h"

#include <gtest/gtest.h>

TEST(SkinVariant, ChoosesSkinFilesByModelAndLanguage)
{
    struct Case {
        const char* model;
        const char* language;
        const char* page;
        SkinVariants variants;
        const char* file;
    };
    // Worked cases: All with PX20 and English adds both suffixes, giving skin_bind_px20_en.xml.
    // Lower-case px20 is not a panel, so only _en is added. Lower-case english adds no language
    // suffix. PanelOnly gives _px10 for Normal and px20 alike.
    const Case cases[] = {
        {"PX20", "English", "bind", SkinVariants::All, "skin_bind_px20_en.xml"},
        {"PX20", "English", "analychart", SkinVariants::LanguageOnly, "skin_analychart_en.xml"},
        {"PX20", "English", "ad", SkinVariants::ModelOnly, "skin_ad_px20.xml"},
        {"Normal", "Chinese", "fixreg", SkinVariants::PanelOnly, "skin_fixreg_px10.xml"},
        {"Normal", "Chinese", "devinfo", SkinVariants::All, "skin_devinfo.xml"},
        {"Normal", "English", "ad", SkinVariants::ModelOnly, "skin_ad.xml"},
        {"PX10", "english", "index", SkinVariants::All, "skin_index_px10.xml"},
        {"px20", "English", "index", SkinVariants::All, "skin_index_en.xml"},
        {"px20", "Chinese", "kddrive", SkinVariants::PanelOnly, "skin_kddrive_px10.xml"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkinVariant(c.model, c.language).SkinFile(c.page, c.variants), c.file)
            << c.model << " " << c.language << " " << c.page;
    }
}

TEST(SkinVariant, OnlyExactPanelModelNamesArePanels)
{
    EXPECT_TRUE(SkinVariant("PX10", "").IsPanel());
    EXPECT_TRUE(SkinVariant("PX20", "").IsPanel());
    EXPECT_FALSE(SkinVariant("px10", "").IsPanel());
    EXPECT_FALSE(SkinVariant("Normal", "").IsPanel());
}
