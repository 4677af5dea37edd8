#include "platform/ui/desktop.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QProxyStyle>
#include <QTimer>
#include <QToolTip>

#include "platform/ui/look.h"

namespace ui {

namespace {

/// About the pace of a screen. The queue makes up the ticks that fall between two feeds.
constexpr timers::milliseconds feedInterval{16};

/// Qt's own style, made to behave alike on every desktop.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle{"Fusion"} {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_ComboBox_Popup) return 0;  // A list drops down below its box.
        if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;  // Yes comes before No.
        if (hint == SH_ScrollBar_ContextMenu) return 0;                         // It would speak English.
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

QApplication connectToScreen(int& argc, char** argv) {
    // The desktop's theme is not used, so its plug-in need not be loaded.
    QApplication::setDesktopSettingsAware(false);
    // Only top-level windows are known to the window system; a layer that was would swallow the mouse.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    return {argc, argv};
}

}  // namespace

Desktop::Desktop(int& argc, char** argv) : application_{connectToScreen(argc, argv)} {
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(toQt(Font{.points = 9.75}));
    QToolTip::setPalette(lightPalette());
}

void Desktop::setIcon(const Picture& icon) {
    QApplication::setWindowIcon(icon.render({64, 64}, 1));
}

void Desktop::run(timers::Queue& queue) {
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    QObject::connect(&feeder, &QTimer::timeout, [&] { queue.follow(std::chrono::steady_clock::now()); });
    feeder.start(feedInterval);
    QApplication::exec();
}

void Desktop::quit() {
    QApplication::exit();
}

}  // namespace ui
