#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <set>

#include "ui/qt/record_list_view.h"

namespace quillon::ui::qt {
namespace {

constexpr int Rows = 100'000;

// Numbered rows under a caption that changes for all of them at once; it notes every row the
// view asks about, by index or for its text.
class NotingModel final : public QAbstractListModel {
  public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Rows; }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        Asked.insert(row);
        return QAbstractListModel::index(row, column, parent);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) {
            return {};
        }
        Shown.insert(index.row());
        return caption_ + QString::number(index.row() + 1);
    }

    void Change(int first, int last) {
        emit dataChanged(createIndex(first, 0), createIndex(last, 0), {Qt::DisplayRole});
    }
    void ChangeCaption(const QString& caption) {
        caption_ = caption;
        Change(0, Rows - 1);
    }
    void Forget() {
        Asked.clear();
        Shown.clear();
    }

    mutable std::set<int> Asked;
    mutable std::set<int> Shown;

  private:
    QString caption_ = "node ";
};

// A list of many rows, shown, with either its first or its last row in view.
class ListInView : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        view_.setModel(&model_);
        view_.resize(160, 200);
        view_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
        const bool atEnd = GetParam();
        view_.scrollTo(model_.index(atEnd ? Rows - 1 : 0, 0));
        QApplication::processEvents();
        // The rows whose rectangles meet the viewport, found from the end in view.
        int row = atEnd ? Rows - 1 : 0;
        while (row >= 0 && row < Rows && InView(row)) {
            inView_.insert(row);
            row += atEnd ? -1 : 1;
        }
        ASSERT_GT(inView_.size(), 2U);
        ASSERT_LT(inView_.size(), 100U);
        model_.Forget();
    }

    bool InView(int row) const {
        return view_.viewport()->rect().intersects(view_.visualRect(model_.index(row, 0)));
    }
    int FirstInView() const { return *inView_.begin(); }
    int LastInView() const { return *inView_.rbegin(); }

    // The rows repainted after the changes so far.
    std::set<int> Repainted() {
        QApplication::processEvents();
        return model_.Shown;
    }

    NotingModel model_;
    RecordListView view_{nullptr};
    std::set<int> inView_;
};

// Every text changed at once: the view asks about the rows in view alone, however long the list,
// and reads each of them again to repaint it, the list's first or last row among them.
TEST_P(ListInView, RepaintsOnlyTheRowsInViewWhenEveryTextChanges) {
    model_.ChangeCaption("saved ");
    EXPECT_EQ(Repainted(), inView_);
    std::set<int> outOfView;
    std::ranges::set_difference(model_.Asked, inView_, std::inserter(outOfView, outOfView.end()));
    EXPECT_EQ(outOfView.size(), 0U) << "rows out of view asked about";
}

// Changes that reach into the view from either side repaint the rows of theirs in view, the edge
// rows included; a change beside the view repaints nothing.
TEST_P(ListInView, RepaintsTheChangedRowsAtTheEdgesOfTheView) {
    const int first = FirstInView();
    const int last = LastInView();
    const struct {
        int First;
        int Last;
        std::set<int> Repainted;
    } cases[] = {
        {first, first, {first}},
        {last, last, {last}},
        {std::max(first - 5, 0), first, {first}},
        {last, std::min(last + 5, Rows - 1), {last}},
        {first, first + 1, {first, first + 1}},
        {last - 1, last, {last - 1, last}},
        {0, Rows - 1, inView_},
    };
    for (const auto& change : cases) {
        model_.Change(change.First, change.Last);
        EXPECT_EQ(Repainted(), change.Repainted) << change.First << "-" << change.Last;
        model_.Forget();
    }
    if (first > 0) {
        model_.Change(0, first - 1);
    } else {
        model_.Change(last + 1, Rows - 1);
    }
    EXPECT_TRUE(Repainted().empty());
}

INSTANTIATE_TEST_SUITE_P(FirstOrLastRow, ListInView, ::testing::Bool());

}  // namespace
}  // namespace quillon::ui::qt
