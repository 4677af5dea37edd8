// What the game's start is measured against: a plain blue window of the menu's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application{argc, argv};
    QWidget window;
    window.setPalette(QColor{Qt::blue});
    window.setGeometry(128, 242, 767, 283);
    window.show();
    return QApplication::exec();
}
