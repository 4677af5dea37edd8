#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "platform/ui/control.h"

/// The controls that take the focus. The tab order is the order of their creation.
namespace ui {

/// An "&" in the caption underlines the next letter, and Alt with that letter presses the button.
class Button : public Control<QPushButton> {
public:
    Button(Form& form, Rect place, std::string_view caption, Handler onClick);
};

/// A box for one line of text.
class TextBox : public Control<QLineEdit> {
public:
    TextBox(Form& form, Rect place, std::string_view text = {});

    std::string contents() const { return text().toStdString(); }

    /// Replaces what was typed. The caret keeps its distance from the end, so that typing can go on.
    void correct(std::string_view corrected);

    void setTextColor(Color color) { setColor(QPalette::Text, color); }

    /// Also runs for a correction.
    Handler onChange;
    Handler onDoubleClick;

private:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

/// A box for a paragraph, on the colour of the buttons.
class TextArea : public Control<QPlainTextEdit> {
public:
    TextArea(Form& form, Rect place, const Font& font);

    void setContents(std::string_view text) { setPlainText(toQt(text)); }
};

/// A drop-down list without typing. Adding entries chooses none of them.
class DropDownList : public Control<QComboBox> {
public:
    DropDownList(Form& form, Rect place, Handler onClick = {});

    void add(std::string_view entry);
    void setEntry(int position, std::string_view entry) { setItemText(position, toQt(entry)); }

    /// The position of the chosen entry; -1 for none.
    int ListIndex() const { return currentIndex(); }
    /// Chooses an entry just as the player would, click included.
    void setListIndex(int position);

    void setColors(Color text, Color background);

private:
    Handler onClick_;
};

/// A list of lines to scroll through, on the colour of the buttons.
class ListBox : public Control<QListWidget> {
public:
    ListBox(Form& form, Rect place);

    void add(std::string_view entry) { addItem(toQt(entry)); }
};

}  // namespace ui
