/*
 * Checks that the builder callback turns custom tags into their controls. DataManaget becomes a
 * page loaded from skin_datamanage, taking the _en skin for English. SystemSet, whose skin is
 * absent from the test folder, is left as an empty container. Chart tags match only by exact case,
 * so CirCle gives a circle control and Circle gives no control.
 */
#include "ui/framework/CDialogBuilderCallbackEx.h"

#include "support/TestSettings.h"
#include "support/TestSkinFolder.h"
#include "toolkit/CDialogBuilder.h"
#include "toolkit/CLabelUI.h"
#include "ui/charts/CCircleControl.h"
#include "ui/framework/KdCloudDataManage.h"

#include <gtest/gtest.h>
#include <memory>

using namespace DuiLib;

namespace {

CControlUI* FindIn(CControlUI* root, const char* name)
{
    // Walks every control under root with UIFIND_ALL and returns the first one whose name equals
    // name. The name travels through the untyped data pointer, hence the const_cast.
    return root->FindControl(
        [](CControlUI* control, LPVOID data) -> CControlUI* {
            return control->GetName() == static_cast<const char*>(data) ? control : nullptr;
        },
        const_cast<char*>(name), UIFIND_ALL);
}

} // namespace

TEST(CDialogBuilderCallbackEx, BuildsPagesFromTheirLanguageSkinAndChartsByExactName)
{
    TestSkinFolder skins({{"skin_datamanage.xml", "<Label name=\"Lab_page\" text=\"zh\"/>"},
        {"skin_datamanage_en.xml", "<Label name=\"Lab_page\" text=\"en\"/>"}});
    const char* dashboard = "<Window><VerticalLayout name=\"root\">"
                            "<DataManaget name=\"page\"/><SystemSet name=\"empty\"/>"
                            "<CirCle name=\"ring\"/><Circle name=\"wrong\"/></VerticalLayout></Window>";
    // Each language rebuilds the whole tree with a fresh callback and builder, so nothing from the
    // previous round can satisfy the checks.
    for (const auto& [language, text] : {std::pair {"English", "en"}, std::pair {"Chinese", "zh"}}) {
        UseModelAndLanguage("PX20", language);
        CDialogBuilderCallbackEx callback;
        CDialogBuilder builder;
        std::unique_ptr<CControlUI> root(builder.Create(dashboard, nullptr, &callback));
        ASSERT_NE(root, nullptr);
        auto* page = dynamic_cast<KdCloudDataManage*>(FindIn(root.get(), "page"));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->GetCount(), 1);
        EXPECT_EQ(FindIn(root.get(), "Lab_page")->GetText(), text);
        // A page whose skin is missing stays an empty container.
        auto* empty = dynamic_cast<CContainerUI*>(FindIn(root.get(), "empty"));
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->GetCount(), 0);
        EXPECT_NE(dynamic_cast<CCircleControl*>(FindIn(root.get(), "ring")), nullptr);
        EXPECT_EQ(FindIn(root.get(), "wrong"), nullptr);
    }
}
