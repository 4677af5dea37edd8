// What the game's start is measured against: a plain blue window of the menu's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    qputenv("QT_XCB_GL_INTEGRATION", "none");  // As in the game, or the comparison would flatter it.
    const QApplication application{argc, argv};
    QWidget window;
    window.setPalette(QColor{Qt::blue});
    window.setGeometry(128, 242, 767, 283);
    window.show();
    return QApplication::exec();
}
