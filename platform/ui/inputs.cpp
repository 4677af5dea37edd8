/*
 * Builds the controls that take input and routes their Qt signals through the form's `handle`, so
 * that the form decides whether a handler may run.
 */
#include "platform/ui/inputs.h"

#include <algorithm>

namespace ui {

Button::Button(Form& form, Rect place, std::string_view caption, Handler onClick) : Control{form, place} {
    setText(toQt(caption));
    setAutoDefault(true);  // Enter presses the button that has the focus.
    connect(this, &QPushButton::clicked, [this, &form, onClick = std::move(onClick)] {
        if (isVisible()) form.handle(onClick);  // The click of Alt with a letter comes a moment after the keys.
    });
}

TextBox::TextBox(Form& form, Rect place, std::string_view text) : Control{form, place} {
    setText(toQt(text));
    // Connected after the first `setText`, so the initial text is no change. The handler is read
    // at each change and may be assigned later.
    connect(this, &QLineEdit::textChanged, [this, &form] { form.handle(onChange); });
}

// `setText` sets off `onChange` again; if that handler corrects the text once more, the early
// return for equal text ends the loop. With the caret after "12a" in "12a34", two characters lie
// behind it, so in "1234" it lands at 4 - 2 = 2.
void TextBox::correct(std::string_view corrected) {
    if (corrected == contents()) return;
    const auto behindCaret = text().size() - cursorPosition();
    setText(toQt(corrected));
    setCursorPosition(std::max(0, static_cast<int>(text().size() - behindCaret)));
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    form().handle(onDoubleClick);
}

TextArea::TextArea(Form& form, Rect place, const Font& font) : Control{form, place} {
    setFont(toQt(font));
    setColor(QPalette::Base, buttonFace);
    setTabChangesFocus(true);
}

DropDownList::DropDownList(Form& form, Rect place, Handler onClick)
    : Control{form, place}, onClick_{std::move(onClick)} {
    setMaxVisibleItems(12);
    connect(this, &QComboBox::activated, [this, &form] { form.handle(onClick_); });
}

void DropDownList::add(std::string_view entry) {
    // Qt chooses the first entry added to an empty list by itself; restoring the old index keeps
    // -1 at -1.
    const int chosen = currentIndex();
    addItem(toQt(entry));
    setCurrentIndex(chosen);
}

void DropDownList::setListIndex(int position) {
    setCurrentIndex(position);
    // Qt sends `activated` only for a choice by the user, so the handler must be called here.
    form().handle(onClick_);
}

void DropDownList::setColors(Color text, Color background) {
    for (const auto role : {QPalette::Text, QPalette::ButtonText}) setColor(role, text);
    for (const auto role : {QPalette::Base, QPalette::Button}) setColor(role, background);
}

ListBox::ListBox(Form& form, Rect place) : Control{form, place} {
    setColor(QPalette::Base, buttonFace);
}

}  // namespace ui
