#pragma once

#include <QKeyEvent>
#include <QPushButton>

namespace quillon::ui::qt {

// A push button that Enter presses while it has the focus, as Space does. It never becomes the
// dialog's default button: Enter typed in a field must not end a dialog behind the person's back.
class PushButton final : public QPushButton {
  public:
    explicit PushButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && others == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace quillon::ui::qt
