/*
 * Tests ScanPage, which reads a page once and returns its scripts, links and pictures, and
 * PageIsUtf8, which tells how the page's bytes are encoded. Script text comes out in page order,
 * unchanged apart from being turned into UTF-8 when the page is Windows-1250.
 */
#include "htmlview/PageScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PageScan, HandsOverEveryScriptAsThePageHoldsIt) {
    const struct {
        const char* name;
        std::string page;
        std::vector<std::string> scripts;
    } cases[] = {
        {"advice list in the head",
         "<html><head><script>R_rzecz,R_odm,Xinne,</script></head><body>a</body></html>",
         {"R_rzecz,R_odm,Xinne,"}},
        {"two scripts in page order, markup characters kept",
         "<body><SCRIPT language=\"JavaScript\">if (a<b) x();</SCRIPT><p>t</p>"
         "<script><!-- R_a, --></script></body>",
         {"if (a<b) x();", "<!-- R_a, -->"}},
        {"a script mentioned in a comment is none",
         "<body><!-- <script>R_x,</script> --></body>",
         {}},
        {"unclosed markup still read", "<body><table><tr><td><script>R_y,", {"R_y,"}},
        {"Windows-1250 text becomes UTF-8", "<script>R_\xB3\xB9ka,</script>", {"R_łąka,"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScanPage(c.page).Scripts, c.scripts) << c.name;
}

TEST(PageScan, ReadsLinksWithTheirTargetsAndPictures) {
    const PageScan scan = ScanPage(
        "<body background='tlo.jpg'>\n<a href=\"G_rzecz.htm\" target=\"_blank\">r</a>"
        "<A HREF=Fleksja.htm>f</A><a name=kotwica>k</a><img src=\"obrazki/KOT.GIF\"></body>");
    // The anchor that carries only a name has no href, so it is not counted as a link.
    ASSERT_EQ(scan.Links.size(), 2u);
    EXPECT_EQ(scan.Links[0].Href, "G_rzecz.htm");
    EXPECT_EQ(scan.Links[0].Target, "_blank");
    EXPECT_EQ(scan.Links[1].Href, "Fleksja.htm");
    EXPECT_EQ(scan.Links[1].Target, "");
    EXPECT_EQ(scan.Links[0].Line, 2);
    EXPECT_EQ(scan.Pictures,
              (std::vector<PageScan::Picture>{{"tlo.jpg", 1}, {"obrazki/KOT.GIF", 2}}));
}

TEST(PageScan, TellsAUtf8PageFromAWindows1250One) {
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"Windows-1250 Polish", "\xA3\xB9ka \xBF\xF3\xB3w", false},
        {"UTF-8 Polish", "Łąka żółw", true},
        {"byte-order mark alone", "\xEF\xBB\xBFx", true},
        {"plain ASCII is read as Windows-1250", "abc", false},
        {"a cut-off sequence", "ab\xC5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageIsUtf8(c.bytes), c.utf8) << c.name;
}

} // namespace
