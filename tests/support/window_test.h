#pragma once

#include <QApplication>
#include <QTest>

#include "game/application.h"
#include "tests/support/rules_test.h"

namespace game {

/// The whole program with its real windows, played by mouse and keyboard on simulated time.
class WindowTest : public testing::Test, private QObject {
protected:
    WindowTest();

    /// The window of that class, if it is shown.
    template <class FormType>
    static FormType* shown() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* const form = dynamic_cast<FormType*>(window); form && form->isVisible()) return form;
        }
        return nullptr;
    }

    /// The same, for a window that must be shown.
    template <class FormType>
    static FormType& window() {
        if (auto* const form = shown<FormType>()) return *form;
        throw std::logic_error{std::string{"not shown: "} + typeid(FormType).name()};
    }

    static Form1& map() { return window<Form1>(); }
    static Fleet& fleet() { return map().fleet; }

    // The mouse goes through the window, so it meets whatever really lies on top.
    static void click(QWidget& control);
    static void doubleClick(QWidget& control);
    static QPoint middleOf(const QWidget& control);
    /// Types over whatever the box holds.
    static void type(QLineEdit& box, const char* text);
    /// Opens the list and chooses an entry.
    static void pick(QComboBox& list, int position);
    static void pressCompanyKey(const char* key);
    static void pressTruckKey(const char* key);

    static void clickMenuItem(const char* caption);
    void createGame(const std::string& player = "Анна");
    static void openGame(const std::string& player = "Анна");
    /// Picks truck n from the list, and lets the clock show its toolbar.
    void select(int n);
    void wait(timers::milliseconds span);

    /// The boxes since the last call, each as "icon|title|text".
    std::vector<std::string> takeBoxes() { return std::exchange(boxes_, {}); }

    bool agree = true;  ///< Whether the player presses Enter in a box, or Escape.
    std::string typed;  ///< What the player types into an input box.
    ui::Handler whileBoxWaits;

    testing_support::ProgramFolder folder;
    timers::Queue queue;
    Application application{queue, folder.path(), Dice{[] { return 7U; }}};
    Company& company = application.company;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void answer(QDialog& box);

    std::vector<std::string> boxes_;
};

/// A new game on the map.
class MapTest : public WindowTest {
protected:
    MapTest() {
        createGame();
        takeBoxes();
    }
};

inline std::string textOf(const QLabel& label) {
    return label.text().toStdString();
}

inline ui::Color colorOf(const QLabel& label) {
    return label.palette().color(QPalette::WindowText);
}

}  // namespace game
