#pragma once

#include <QAbstractScrollArea>
#include <QStringList>
#include <QTimer>

#include "files/text_lines.h"

namespace quillon::ui::qt {

// A read-only page over the lines of a text file: it reads only the lines in view, and finds the
// rest of the file's lines a slice at a time while the person looks, so even a very large file
// shows its first page at once. A selection is two places, so it costs nothing however large;
// only a copy reads the text it spans.
class TextPageView final : public QAbstractScrollArea {
  public:
    TextPageView(files::TextLines lines, QWidget* parent);

    // The lines in view, each from the first column in view.
    QStringList ShownLines() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    using Place = files::TextLines::Place;

    void FindMore();
    void FindAll();
    QString ShownLine(std::size_t line) const;
    Place PlaceAt(QPoint point) const;
    // x of a place on a line shown as `shown`.
    qreal XOf(const Place& place, const QString& shown) const;
    void DragTo(QPoint point);
    void ScrollWhileDragging();
    void SelectAll();
    void Copy() const;
    void UpdateScrollBars();
    int RowsInView() const;
    int ColumnsInView() const;

    files::TextLines lines_;
    QTimer finder_;
    // The selection runs from where it was started to where it was extended.
    Place anchor_;
    Place end_;
    QTimer dragScroller_;
    QPoint dragPoint_;
    int lineHeight_ = 1;
    qreal columnWidth_ = 1;
};

}  // namespace quillon::ui::qt
