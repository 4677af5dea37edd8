/*
 * Builds modal boxes on the stack and runs them through waitFor, which pauses the timers, widens
 * the box for its title, blocks until an answer comes and then gives the focus back. tell and ask
 * fill a QMessageBox by way of describe, while input lays out a dialog of its own. shownWindow
 * picks the parent for all three.
 */
#include "platform/ui/boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/ui/look.h"
#include "platform/ui/picture.h"

namespace ui {

namespace {

Picture pictureOf(Icon icon) {
    switch (icon) {
    case Icon::Information: return {":/icons/information.svg"};
    case Icon::Question: return {":/icons/question.svg"};
    case Icon::Error: return {":/icons/error.svg"};
    case Icon::None: break;
    }
    return {};
}

void setTitle(QDialog& box, std::string_view title) {
    box.setWindowTitle(title.empty() ? " " : toQt(title));  // Qt would fill an empty title itself.
}

void describe(QMessageBox& box, const Message& message) {
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(message.text));
    box.setIconPixmap(pictureOf(message.icon).render({40, 40}, box.devicePixelRatio()));
    setTitle(box, message.title);
}

/// Left alone, a box is as wide as its text, which may be shorter than its title.
void makeRoomForTitle(QDialog& box) {
    constexpr int titleBarButtons = 130;
    const int titleWidth = QFontMetrics{toQt(boldFont)}.horizontalAdvance(box.windowTitle()) + titleBarButtons;
    // The cast relies on a grid layout, which QMessageBox has by itself and input sets up.
    auto* const grid = static_cast<QGridLayout*>(box.layout());
    // An empty item across all columns forces the width: a title of 200 pixels asks for 330.
    grid->addItem(new QSpacerItem{titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed}, grid->rowCount(), 0,
                  1, grid->columnCount());
}

int waitFor(QDialog& box, timers::Queue& queue) {
    const timers::Queue::Pause pause{queue};
    // Becomes null if the window is destroyed while the box waits.
    const QPointer<QWidget> active = QApplication::activeWindow();
    makeRoomForTitle(box);
    const int result = box.exec();
    // Some window managers give the focus back only to a window that the task bar shows.
    QWidget* const window = !active.isNull() && active->isVisible() ? active.data() : box.parentWidget();
    if (window) window->activateWindow();
    return result;
}

}  // namespace

void Boxes::tell(const Message& message) const {
    QMessageBox box{shownWindow()};
    describe(box, message);
    box.setDefaultButton(box.addButton("OK", QMessageBox::AcceptRole));
    waitFor(box, queue_);
}

bool Boxes::ask(const Message& message) const {
    QMessageBox box{shownWindow()};
    describe(box, message);
    QPushButton* const yes = box.addButton("Да", QMessageBox::YesRole);
    // Escape and closing the box thus count as "Нет".
    box.setEscapeButton(box.addButton("Нет", QMessageBox::NoRole));
    box.setDefaultButton(yes);
    waitFor(box, queue_);
    // With buttons of our own the result of exec does not tell which was clicked, so the button
    // itself is compared.
    return box.clickedButton() == yes;
}

std::string Boxes::input(std::string_view prompt, std::string_view title) const {
    QDialog box{shownWindow()};
    setTitle(box, title);
    // These parts are declared after the box and so destroyed before it. Each then leaves its
    // parent, and the box does not try to delete it.
    QGridLayout grid{&box};
    QLabel label{toQt(prompt)};
    QLineEdit field;
    QPushButton ok{"OK"};
    QPushButton cancel{"Отмена"};

    label.setTextFormat(Qt::PlainText);
    field.setMinimumWidth(320);
    field.setContextMenuPolicy(Qt::NoContextMenu);
    ok.setDefault(true);
    grid.setSizeConstraint(QLayout::SetFixedSize);
    // The first column takes the spare width and pushes the buttons to the right.
    grid.setColumnStretch(0, 1);
    grid.addWidget(&label, 0, 0, 1, 3);
    grid.addWidget(&field, 1, 0, 1, 3);
    grid.addWidget(&ok, 2, 1);
    grid.addWidget(&cancel, 2, 2);
    QObject::connect(&ok, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(&cancel, &QPushButton::clicked, &box, &QDialog::reject);
    // Enter presses the default button, OK; Escape rejects the dialog as "Отмена" does.
    return waitFor(box, queue_) == QDialog::Accepted ? field.text().toStdString() : "";
}

QWidget* Boxes::shownWindow() const {
    // A hidden window cannot carry a box. Without a parent the result is null, and the box stands
    // alone.
    return window_.isVisible() ? &window_ : window_.parentWidget();
}

}  // namespace ui
