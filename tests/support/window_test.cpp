/*
 * Plays the program's real windows through synthetic mouse and keyboard input, and answers the
 * dialogs that this input opens. Clicks and picks end in settle(), so their effects are in place
 * when they return. An event filter on the application notices each dialog as it is shown;
 * answer() then records it in boxes_, fills in typed where it asks for text, and closes it
 * according to agree. Set those members before the input that opens the box.
 */
#include "tests/support/window_test.h"

#include <QMessageBox>
#include <QTimer>

#include "platform/ui/desktop.h"

namespace game {

namespace {

// Finds the icon by rendering each candidate at the box's size and comparing pixels. The null
// check matters because two null images compare equal, so a failed rendering would match a box
// without an icon.
std::string iconOf(const QMessageBox& box) {
    for (std::string name : {"information", "question", "error"}) {
        const QPixmap icon = ui::Picture{":/icons/" + name + ".svg"}.render(box.iconPixmap().size(), 1);
        if (!icon.isNull() && icon.toImage() == box.iconPixmap().toImage()) return name;
    }
    return "none";
}

/// Delivers what is pending, as the program does between two inputs.
void settle() {
    QApplication::processEvents();
    // processEvents() can leave deferred deletions pending, so they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

WindowTest::WindowTest() {
    qApp->installEventFilter(this);
    settle();
}

QPoint WindowTest::middleOf(const QWidget& control) {
    return control.mapTo(control.window(), control.rect().center());
}

void WindowTest::click(QWidget& control) {
    QTest::mouseClick(control.window()->windowHandle(), Qt::LeftButton, {}, middleOf(control));
    settle();
}

void WindowTest::doubleClick(QWidget& control) {
    QTest::mouseDClick(control.window()->windowHandle(), Qt::LeftButton, {}, middleOf(control));
    settle();
}

void WindowTest::type(QLineEdit& box, const char* text) {
    box.selectAll();
    QTest::keyClicks(&box, text);
}

void WindowTest::pick(QComboBox& list, int position) {
    list.showPopup();
    list.view()->setCurrentIndex(list.model()->index(position, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
    settle();
}

void WindowTest::pressCompanyKey(const char* key) {
    click(*map().companyToolbar.Toolbar1.findChild<QToolButton*>(key));
}

void WindowTest::pressTruckKey(const char* key) {
    click(*map().truckToolbar.Toolbar2.findChild<QToolButton*>(key));
}

void WindowTest::clickMenuItem(const char* caption) {
    click(*std::ranges::find(window<mainfrm>().Label1, QString{caption}, &QLabel::text));
}

void WindowTest::createGame(const std::string& player) {
    typed = player;
    clickMenuItem("Создать новую игру");
}

void WindowTest::openGame(const std::string& player) {
    clickMenuItem("Открыть игру");
    ui::DropDownList& list = window<mainfrm>().Combo1;
    pick(list, list.findText(ui::toQt(player)));
}

void WindowTest::select(int n) {
    // Trucks count from 1 and list entries from 0, so select(1) picks entry 0.
    pick(map().truckPanel.Combo1, n - 1);
    wait(gameMinute);
}

void WindowTest::wait(timers::milliseconds span) {
    queue.advance(span);
    settle();
}

bool WindowTest::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    // The zero timer delays the answer until the show event is finished and an event loop runs.
    // With the box as context, the call is dropped if the box is destroyed first.
    if (auto* const box = qobject_cast<QDialog*>(receiver))
        QTimer::singleShot(0, box, [this, box] { answer(*box); });
    return false;
}

void WindowTest::answer(QDialog& box) {
    const std::string title = box.windowTitle().trimmed().toStdString();
    if (const auto* const message = qobject_cast<QMessageBox*>(&box)) {
        EXPECT_EQ(message->textFormat(), Qt::PlainText);
        boxes_.push_back(iconOf(*message) + "|" + title + "|" + message->text().toStdString());
    } else {
        boxes_.push_back("input|" + title + "|" + textOf(*box.findChild<QLabel*>()));
        box.findChild<QLineEdit*>()->setText(ui::toQt(typed));
    }
    // Runs with the box still open and any text already entered.
    if (whileBoxWaits) whileBoxWaits();
    QTest::keyClick(&box, agree ? Qt::Key_Return : Qt::Key_Escape);
}

}  // namespace game

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Qt chooses its platform when the application object is created, so this must precede
    // Desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The screenless platform warns of each request that it cannot serve.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const ui::Desktop desktop{argc, argv};
    return RUN_ALL_TESTS();
}
