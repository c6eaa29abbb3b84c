/*
 * Checks, case by case, which extension DefaultExtensionUnder picks for a filter: the request's
 * default where the pattern lists it or names no plain extension, else the pattern's first plain
 * extension.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/file_choice.h"

namespace quillon::ui {
namespace {

TEST(DefaultExtensionUnder, TheRequestsWhereTheFilterShowsItElseTheFiltersFirst) {
    struct Case {
        std::string Pattern;
        std::string RequestDefault;
        std::string Expected;
    };
    for (const Case& c : {
             // Wildcards inside an extension, as in "*.d?f", or no extension at all, as in "*" and
             // "", leave the request's default; "frame*" is passed over for the later "*.dxf".
             Case{"*.dat", "dat", "dat"},
             Case{"*.dxf", "dat", "dxf"},
             Case{"*.png *.svg", "png", "png"},
             Case{"*.png *.svg", "svg", "svg"},
             Case{"*.png *.svg", "dxf", "png"},
             Case{"*", "dat", "dat"},
             Case{"*.d?f *.[Dd]at", "png", "png"},
             Case{"frame* *.dxf", "dat", "dxf"},
             Case{"", "dat", "dat"},
         }) {
        EXPECT_EQ(DefaultExtensionUnder({"Files", c.Pattern}, c.RequestDefault), c.Expected)
            << c.Pattern << " with " << c.RequestDefault;
    }
}

}  // namespace
}  // namespace quillon::ui
