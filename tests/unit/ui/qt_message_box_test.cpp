#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {
namespace {

// Runs `show`, which shows a box: once it is shown, `look` checks it, then `answer` closes it.
// Fails when `show` returned without the box being looked at, as `look` would pass unseen; the
// timer goes with this call, so it never fires in a later one.
void WhenShown(const std::function<void(QMessageBox&)>& look,
               const std::function<void(QMessageBox&)>& answer, const std::function<void()>& show) {
    bool looked = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        looked = true;
        look(*box);
        answer(*box);
    });
    timer.start(0);
    show();
    EXPECT_TRUE(looked) << "no box was shown to look at";
}

TEST(QtMessageBox, ALongPathWrapsInsideTheBoxAndKeepsItsText) {
    const std::string path = "/home/engineer/" + std::string(200, 'x') + "/bridge.dat";
    const std::string text = "Created File: " + path + "\nWARNING: ERRORS in Inputed Data!";
    WhenShown(
        [&text](QMessageBox& box) {
            EXPECT_EQ(box.property("messageText").toString().toStdString(), text);
            auto* label = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            const QFontMetrics metrics(label->font());
            // Every character is there, and no line is wider than the box shows.
            EXPECT_EQ(label->text().remove(QChar(0x200B)).toStdString(), text);
            EXPECT_LT(box.width(), metrics.horizontalAdvance(QString(200, 'x')));
            EXPECT_LE(label->geometry().right(), box.width());
            EXPECT_GE(label->height(), 5 * metrics.lineSpacing());
        },
        [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); },
        [&text] { QtMessageBox().Show("Create Message", text, MessageKind::Information); });
}

TEST(QtMessageBox, AVeryLongTextKeepsTheBoxAndItsButtonOnTheScreen) {
    const std::string text = "Invalid Number: " + std::string(10000, '7') + "kN";
    WhenShown(
        [&text](QMessageBox& box) {
            EXPECT_EQ(box.property("messageText").toString().toStdString(), text);
            auto* label = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            const std::string shown = label->text().remove(QChar(0x200B)).toStdString();
            EXPECT_TRUE(shown.starts_with("Invalid Number: 777"));
            EXPECT_TRUE(shown.ends_with("777kN"));
            EXPECT_NE(shown.find("\u2026"), std::string::npos);
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_LE(box.height(), screen.height());
            EXPECT_LE(box.button(QMessageBox::Ok)->geometry().bottom(), box.height());
        },
        [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); },
        [&text] { QtMessageBox().Show("Elements Message", text, MessageKind::Error); });
}

// Escape, and Enter pressed where the box puts the focus, give the answer that loses nothing,
// whichever of Yes and No it is; Enter on the other button, once the focus is moved there,
// gives that one.
TEST(QtMessageBox, EscapeAndEnterGiveTheAnswerThatLosesNothing) {
    for (const MessageAnswer onClose : {MessageAnswer::Yes, MessageAnswer::No}) {
        const auto safe = onClose == MessageAnswer::Yes ? QMessageBox::Yes : QMessageBox::No;
        const auto other = onClose == MessageAnswer::Yes ? QMessageBox::No : QMessageBox::Yes;
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            WhenShown(
                [safe](QMessageBox& box) {
                    EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(safe));
                    EXPECT_EQ(box.focusWidget(), static_cast<QWidget*>(box.button(safe)));
                },
                [key](QMessageBox& box) { QTest::keyClick(box.focusWidget(), key); },
                [onClose, key] {
                    EXPECT_EQ(QtMessageBox().Ask("Main Message", "Quit?", onClose), onClose) << key;
                });
        }
        WhenShown([](QMessageBox&) {},
                  [other](QMessageBox& box) {
                      box.button(other)->setFocus();
                      QTest::keyClick(box.focusWidget(), Qt::Key_Return);
                  },
                  [onClose] {
                      EXPECT_NE(QtMessageBox().Ask("Main Message", "Quit?", onClose), onClose);
                  });
    }
}

}  // namespace
}  // namespace quillon::ui::qt
