#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "ui/dialog.h"

class QWidget;

namespace quillon::ui::qt {

class ItemListModel;

// The window of one modal run of a dialog record: widgets placed from the template, filled
// from the record, and every person's action turned into a record change and its callback.
class DialogWindow final : public QDialog {
  public:
    DialogWindow(Dialog& dialog, QWidget* parent);

    // Shows every control as the record now holds it, without raising anything.
    void RefreshFromRecord();

    // The control's widget; tools that drive the window find controls by id through the
    // "controlId" property as well.
    QWidget* ControlWidget(int controlId) const;

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Entry {
        ControlState* State;
        QWidget* Widget;
        ItemListModel* Model;
    };

    void Build();
    QWidget* MakeWidget(ControlState& control);
    // At its template place, moved or widened by how much a resizable window has grown.
    void Place(QWidget* widget, const ControlTemplate& layout, QSize grown) const;
    void AlignLabels();
    // The control's context menu at a point of the screen; a picked item raises its callback.
    void ShowMenu(int controlId, const QPoint& at);
    void RefreshControl(const Entry& entry);
    // Runs after every action of the person: ends the run when the record says so, and shows
    // what the callback changed.
    void AfterAction();

    Dialog& dialog_;
    std::vector<Entry> entries_;
    double unitX_ = 1;
    double unitY_ = 1;
};

}  // namespace quillon::ui::qt
