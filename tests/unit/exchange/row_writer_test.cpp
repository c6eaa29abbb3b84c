#include "exchange/row_writer.h"

#include <gtest/gtest.h>

#include "exchange/row_reader.h"

namespace quillon::exchange {
namespace {

TEST(RowWriter, WritesTabSeparatedLinesAsDialogsShowNumbers) {
    RowWriter writer("Node\tX\tY");
    writer.Value(1).Value(2.5f).Value(0.0f).EndRow();
    writer.Value(12).Value(0.05f).Value(1.5e8f).EndRow();
    EXPECT_EQ(writer.Text(), "Node\tX\tY\n1\t2.5\t0.\n12\t5.E-02\t1.5E+08\n");
}

// Reals are copied with the digits a dialog shows, so a table pasted back holds the values a
// person would get by typing what the dialog shows, and copying it again gives the same text.
TEST(RowWriter, GivesBackTheSameTableWhenReadAgain) {
    const float reals[] = {2.5f, -0.1f, 1e-30f, 3.4028235e38f, 1.1754944e-38f, 123456.7f};
    RowWriter first("Node\tX\tY");
    for (int i = 0; i < 6; ++i) {
        first.Value(i + 1).Value(reals[i]).Value(-reals[i]).EndRow();
    }
    constexpr ValueKind kinds[] = {ValueKind::Integer, ValueKind::Real, ValueKind::Real};
    RowReader reader(first.Text(), RowShape{kinds, 3});
    RowWriter again("Node\tX\tY");
    TableRow row;
    int rows = 0;
    while (reader.Next(row)) {
        ASSERT_TRUE(row.Readable) << row.Line;
        again.Value(static_cast<int>(row.Values[0]))
            .Value(static_cast<float>(row.Values[1]))
            .Value(static_cast<float>(row.Values[2]))
            .EndRow();
        ++rows;
    }
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(again.Text(), first.Text());
}

}  // namespace
}  // namespace quillon::exchange
