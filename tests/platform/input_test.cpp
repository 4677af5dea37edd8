/*
 * Checks which input the form's controls react to and when they ignore it. Sampler has one control
 * of each kind, and each handler adds its name to a list that takeNotes returns and empties. Tests
 * send keys, clicks and wheel turns to the controls or the window and compare the notes. Some also
 * press keys while a message box is open, through whileBoxWaits.
 */
#include "tests/support/window_test.h"

namespace game {
namespace {

/// A window with one control of each kind that takes input. It notes which of them ran a handler.
class Sampler : public ui::Form {
public:
    explicit Sampler(timers::Queue& queue) : Form{queue, {.caption = "", .size = {3000, 3000}}} {
        for (const char* entry : {"a", "b", "c", "d"}) list.add(entry);
        box.onChange = note("box");
        label.setOnClick(note("label"));
        present();
        QApplication::processEvents();
    }

    std::vector<std::string> takeNotes() { return std::exchange(notes_, {}); }

    ui::Button button{*this, {0, 0, 3000, 450}, "&Press", note("button")};
    ui::TextBox box{*this, {0, 600, 3000, 450}};
    ui::DropDownList list{*this, {0, 1200, 3000, 450}, note("list")};
    ui::Label label{*this, {0, 1800, 3000, 450}, ""};
    ui::Toolbar toolbar{*this, {0, 2400, 3000, 450}, ImageList1, {{"save", "", note("key")}}};
    // Bound to the tool button inside the toolbar, so it must be declared after the toolbar.
    QToolButton& key = *toolbar.findChild<QToolButton*>();

private:
    void onEscape() override { note("window")(); }

    ui::Handler note(const char* name) {
        // Controls call this before notes_ is constructed, so it may only build the handler; the
        // list is touched when the handler runs.
        return [this, name] { notes_.emplace_back(name); };
    }

    std::vector<std::string> notes_;
};

class Input : public WindowTest {
protected:
    /// The input goes straight to each control, as does input that was waiting for it.
    void useEverything() {
        QTest::keyClick(&form.button, Qt::Key_Return);
        form.button.click();  // As the delayed click of Alt with a letter does.
        QTest::keyClick(&form.box, Qt::Key_1);
        QTest::keyClick(&form.list, Qt::Key_Down);
        // An angle of -120 is one wheel notch down.
        QWheelEvent wheel{{}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false};
        QApplication::sendEvent(&form.list, &wheel);
        QTest::mouseClick(&form.label, Qt::LeftButton);
        QTest::mouseClick(&form.key, Qt::LeftButton);
        QTest::keyClick(&form, Qt::Key_Escape);
    }

    // Sends a press marked as auto-repeat with no release, as a held key does.
    static void repeatKey(const QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::simulateEvent(window.windowHandle(), true, key, modifiers, {}, true);
    }

    Sampler form{queue};
};

TEST_F(Input, WhatIsHiddenIgnoresThePlayerButObeysTheProgram) {
    useEverything();
    EXPECT_THAT(form.takeNotes(),
                ElementsAre("button", "button", "box", "list", "list", "label", "key", "window"));

    form.hide();
    useEverything();
    EXPECT_THAT(form.takeNotes(), IsEmpty());

    form.present();
    // With the window itself still shown, only its Escape handler answers.
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->hide();
    useEverything();
    EXPECT_THAT(form.takeNotes(), ElementsAre("window"));
    // These values date from the first round, so the two later rounds changed nothing.
    EXPECT_EQ(std::tuple(form.box.contents(), form.list.ListIndex()), std::tuple("1", 1));

    form.box.correct("2");
    form.list.setListIndex(0);
    EXPECT_THAT(form.takeNotes(), ElementsAre("box", "list"));
}

TEST_F(Input, AKeyBehindTheAnswerDoesNotChangeIt) {
    whileBoxWaits = [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); };
    agree = false;
    typed = "text";
    // The box is set to be refused, so true can only come from the Return pressed while it waited;
    // the refusal behind it has no effect.
    EXPECT_TRUE(form.boxes().ask({"?", "?"}));
    EXPECT_EQ(form.boxes().input("?", "?"), "text");
}

TEST_F(Input, AHeldKeyPressesAButtonOnce) {
    form.button.setFocus();
    // No release follows, so the key counts as held from here on, and the button runs its handler
    // on the press.
    QTest::keyPress(form.windowHandle(), Qt::Key_Return);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) repeatKey(form, key);
    repeatKey(form, Qt::Key_P, Qt::AltModifier);
    EXPECT_FALSE(form.button.isDown());
    EXPECT_THAT(form.takeNotes(), ElementsAre("button"));

    whileBoxWaits = [] { repeatKey(*QApplication::activeModalWidget(), Qt::Key_Return); };
    agree = false;
    typed = "text";
    EXPECT_FALSE(form.boxes().ask({"?", "?"})) << "the key that opened a box does not answer it";
    EXPECT_EQ(form.boxes().input("?", "?"), "");

    form.list.setFocus();
    repeatKey(form, Qt::Key_Down);
    EXPECT_THAT(form.takeNotes(), ElementsAre("list")) << "other keys still repeat";
}

TEST_F(Input, AHeldButtonComesUpWhenABoxOpensOrItIsHidden) {
    // Hiding the toolbar has to be the second case, since nothing shows it again.
    for (const ui::Handler& interrupt : std::initializer_list<ui::Handler>{[&] {
                                                                               form.boxes().tell({"!", "!"});
                                                                           },
                                                                           [&] { form.toolbar.hide(); }}) {
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, middleOf(form.key));
        EXPECT_TRUE(form.key.isDown());
        interrupt();
        EXPECT_FALSE(form.key.isDown());
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, middleOf(form.key));
        EXPECT_THAT(form.takeNotes(), IsEmpty());
    }
}

}  // namespace
}  // namespace game
