#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "ui/qt/qt_platform.h"

namespace quillon::ui::qt {
namespace {

// The work runs away from the dialogs' thread and hands its outcome back to it, through the
// event loop, so the dialogs stay usable meanwhile.
TEST(QtBackgroundWork, RunsTheWorkElsewhereAndHandsItsOutcomeToTheDialogsThread) {
    QtDialogBackend backend;
    const std::thread::id dialogs = std::this_thread::get_id();
    std::optional<std::thread::id> workedOn;
    std::optional<std::thread::id> handedTo;
    backend.RunInBackground([&workedOn, &handedTo]() -> DialogBackend::Handover {
        workedOn = std::this_thread::get_id();
        return [&handedTo] { handedTo = std::this_thread::get_id(); };
    });
    EXPECT_TRUE(QTest::qWaitFor([&handedTo] { return handedTo.has_value(); }, 5000));
    ASSERT_TRUE(workedOn.has_value());
    EXPECT_NE(*workedOn, dialogs);
    EXPECT_EQ(handedTo, dialogs);
}

// Work that ends after the backend is gone (the program closing) hands nothing over and does not
// crash.
TEST(QtBackgroundWork, HandsNothingOverOnceTheBackendIsGone) {
    // Shared with the work, which may outlive this test by a moment.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> workEnded = ended->get_future();
    auto handedOver = std::make_shared<std::atomic<bool>>(false);
    {
        QtDialogBackend backend;
        backend.RunInBackground([released, ended, handedOver]() -> DialogBackend::Handover {
            released.wait();
            ended->set_value();
            return [handedOver] { *handedOver = true; };
        });
    }
    release.set_value();
    workEnded.wait();
    QTest::qWait(100);
    QCoreApplication::processEvents();
    EXPECT_FALSE(*handedOver);
}

}  // namespace
}  // namespace quillon::ui::qt
