#include "platform/XSelectionOwner.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace {
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> reply(T* raw) {
    return Reply<T>(raw, &std::free);
}

xcb_window_t rootOfScreen(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; it.rem > 0; xcb_screen_next(&it), ++i)
        if (i == number) return it.data->root;
    return XCB_NONE;
}

int screenNumber() {
    // The screen Qt connected to: the one DISPLAY names, as Qt takes no other here.
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    const bool parsed = xcb_parse_display(nullptr, &host, &display, &screen);
    std::free(host);
    return parsed ? screen : 0;
}
}  // namespace

XSelectionOwner::XSelectionOwner(const QByteArray& selection, QObject* parent) : QObject(parent) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    m_connection = x11->connection();
    const xcb_query_extension_reply_t* xfixes =
        xcb_get_extension_data(m_connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) return;
    // A client says which XFixes it speaks before it asks for anything of it.
    reply(xcb_xfixes_query_version_reply(
        m_connection, xcb_xfixes_query_version(m_connection, XCB_XFIXES_MAJOR_VERSION, 0),
        nullptr));
    const auto atom = reply(xcb_intern_atom_reply(
        m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(selection.size()),
                        selection.constData()),
        nullptr));
    const xcb_window_t root = rootOfScreen(m_connection, screenNumber());
    if (!atom || root == XCB_NONE) return;
    m_selection = atom->atom;
    m_notifyEvent = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Asked for before the owner is read, so that no change falls between the two.
    xcb_xfixes_select_selection_input(m_connection, root, m_selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    const auto owner = reply(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr));
    m_owned = owner && owner->owner != XCB_NONE;
}

// The selection input stays with the connection: another watcher of the same selection in this
// program shares it, and the connection's end takes it away.
XSelectionOwner::~XSelectionOwner() = default;

QByteArray XSelectionOwner::onScreen(const QByteArray& prefix) {
    return prefix + QByteArray::number(screenNumber());
}

bool XSelectionOwner::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != m_notifyEvent) return false;
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection != m_selection) return false;
    const bool owned = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                       notify->owner != XCB_NONE;
    if (owned != m_owned) {
        m_owned = owned;
        emit ownerChanged(owned);
    }
    return false;
}
