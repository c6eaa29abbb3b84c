/*
 * Tests ImportedDrawingMessage, which builds the text shown after a drawing import from the
 * language, the path and the structure read. The text has a heading, the node and element counts,
 * a dropped and not-read part once either count is set, and one line per layer up to twenty.
 */
#include "app/drawing_message.h"

#include <gtest/gtest.h>

namespace quillon::app {
namespace {

// Three nodes and one element per layer, with layer l covering only element l, so every layer line
// reads "l to l".
exchange::DrawnStructure WithLayers(int layers) {
    exchange::DrawnStructure structure;
    structure.Nodes.resize(3);
    structure.Elements.resize(static_cast<std::size_t>(layers));
    for (int l = 1; l <= layers; ++l) {
        structure.Layers.push_back({"L" + std::to_string(l), l, l});
    }
    return structure;
}

TEST(ImportedDrawingMessage, NamesWhatWasDroppedAndNotReadAndAtMostTwentyLayers) {
    exchange::DrawnStructure one = WithLayers(1);
    EXPECT_EQ(ImportedDrawingMessage("en", "/d/a.dxf", one),
              "Imported Drawing: /d/a.dxf\n3 Nodes, 1 Elements");
    // Once a count of dropped or unread entities is set, the text reports both kinds of dropped
    // line, even a zero one, plus the unread count.
    one.ZeroLength = 2;
    one.NotRead = 7;
    EXPECT_EQ(ImportedDrawingMessage("ro", "/d/a.dxf", one),
              "Desen importat: /d/a.dxf\n3 noduri, 1 elemente\nEliminate: 2 linii de lungime "
              "zero si 0 linii duble\nNecitite: 7 alte entitati");

    std::string twenty = "Imported Drawing: /d/b.dxf\n3 Nodes, 20 Elements";
    for (int l = 1; l <= 20; ++l) {
        const std::string n = std::to_string(l);
        twenty += "\nLayer L" + n + ": Elements " + n + " to " + n;
    }
    EXPECT_EQ(ImportedDrawingMessage("en", "/d/b.dxf", WithLayers(20)), twenty);
    // With 22 layers the list stops after layer 20 and ends with a line of "...".
    const std::string more = ImportedDrawingMessage("en", "/d/b.dxf", WithLayers(22));
    EXPECT_TRUE(more.ends_with("\nLayer L20: Elements 20 to 20\n...")) << more;
    EXPECT_EQ(ImportedDrawingMessage("ro", "/d/c.dxf", WithLayers(2)),
              "Desen importat: /d/c.dxf\n3 noduri, 2 elemente\nStratul L1: elementele 1 la "
              "1\nStratul L2: elementele 2 la 2");
}

}  // namespace
}  // namespace quillon::app
