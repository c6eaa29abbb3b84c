#pragma once

#include <QAbstractScrollArea>
#include <QStringList>
#include <QTimer>

#include "files/text_lines.h"

namespace quillon::ui::qt {

// A read-only page over the lines of a text file: it reads only the lines in view, and finds the
// rest of the file's lines a slice at a time while the person looks, so even a very large file
// shows its first page at once.
class TextPageView final : public QAbstractScrollArea {
  public:
    TextPageView(files::TextLines lines, QWidget* parent);

    // The lines in view, each from the first column in view.
    QStringList ShownLines() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FindMore();
    void UpdateScrollBars();
    int RowsInView() const;
    int ColumnsInView() const;

    files::TextLines lines_;
    QTimer finder_;
    int lineHeight_ = 1;
    int columnWidth_ = 1;
};

}  // namespace quillon::ui::qt
