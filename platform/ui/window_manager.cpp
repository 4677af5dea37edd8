/*
 * Writes X11 window properties that ask the window manager for a window without a task bar entry
 * or with fewer title bar functions. Each public function first checks for an X11 connection,
 * because atom and setProperty use it unchecked, and does nothing on other platforms.
 */
#include "platform/ui/window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace ui {

namespace {

/// Null unless the screen is an X11 display.
xcb_connection_t* connection() {
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(std::string_view name) {
    const auto request = xcb_intern_atom(connection(), 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* const reply = xcb_intern_atom_reply(connection(), request, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // The reply belongs to the caller, and free accepts the null of a failed request.
    std::free(reply);
    return result;
}

void setProperty(QWidget& window, xcb_atom_t name, xcb_atom_t type,
                 std::initializer_list<std::uint32_t> words) {
    // winId creates the native window if there is none yet, so the property can be set before
    // showing.
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), name,
                        type, 32, static_cast<std::uint32_t>(words.size()), words.begin());
}

}  // namespace

void keepOutOfTaskBar(QWidget& window) {
    if (!connection()) return;
    // When Qt shows the window, it adds its own states to those that it finds.
    setProperty(window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, {atom("_NET_WM_STATE_SKIP_TASKBAR")});
}

void limitTitleBar(QWidget& window, bool closable) {
    if (!connection()) return;
    constexpr std::uint32_t listsFunctions = 0x01;
    constexpr std::uint32_t move = 0x04;
    constexpr std::uint32_t close = 0x20;
    const xcb_atom_t hints = atom("_MOTIF_WM_HINTS");
    // The first word marks only the functions field as valid, so the zeros after it are ignored. A
    // closable window gets 0x04 | 0x20 = 0x24.
    setProperty(window, hints, hints, {listsFunctions, closable ? move | close : move, 0, 0, 0});
}

}  // namespace ui
