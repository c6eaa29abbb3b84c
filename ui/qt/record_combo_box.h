#pragma once

#include <QComboBox>
#include <QWheelEvent>

namespace quillon::ui::qt {

// A drop-down list whose choice is part of the problem. The wheel turns it only while it has the
// focus: a pointer that merely passes over it on the way to somewhere else changes nothing, and
// the wheel does not give it the focus either.
class RecordComboBox final : public QComboBox {
  public:
    explicit RecordComboBox(QWidget* parent) : QComboBox(parent) {
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void wheelEvent(QWheelEvent* event) override {
        if (!hasFocus()) {
            event->ignore();  // for whatever lies under it
            return;
        }
        QComboBox::wheelEvent(event);
    }
};

}  // namespace quillon::ui::qt
