/*
 * Drives an X server over an XCB connection for tests. The constructor connects and keeps the
 * first screen's root window, and when that connection failed, the later calls do nothing or
 * return 0. A request that changes the server ends with sync, a round trip whose reply arrives
 * only after the server has processed all earlier requests. Because of that, the calls return once
 * their effect can be seen by other clients.
 */
#include "support/x11TestClient.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

X11TestClient::X11TestClient(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        // A failed connection still has to be released; _connection stays null, which connected()
        // reports.
        xcb_disconnect(connection);
        return;
    }
    _connection = connection;
    _root = xcb_setup_roots_iterator(xcb_get_setup(_connection)).data->root;
}

X11TestClient::~X11TestClient()
{
    if (_connection)
        xcb_disconnect(_connection);
}

quint32 X11TestClient::atom(const char *name)
{
    if (!_connection)
        return 0;
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(_connection, xcb_intern_atom(_connection, 0, quint16(std::strlen(name)), name), nullptr);
    // A failed request gives a null reply and so atom 0; the reply is freed either way.
    const quint32 atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

quint32 X11TestClient::newWindow()
{
    if (!_connection)
        return 0;
    const xcb_window_t window = xcb_generate_id(_connection);
    xcb_create_window(_connection, XCB_COPY_FROM_PARENT, window, _root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    sync();
    return window;
}

void X11TestClient::changeProperty(quint32 window, const char *name, quint32 type, int format, const QByteArray &value)
{
    if (window == 0)
        window = _root;
    // The item count is in units of the format, so 8 bytes of 32-bit values make 2 items.
    const quint32 items = quint32(value.size()) / quint32(format / 8);
    xcb_change_property(_connection, XCB_PROP_MODE_REPLACE, window, atom(name), type, quint8(format), items,
                        value.constData());
}

void X11TestClient::setProperty(quint32 window, const char *name, quint32 type, int format, const QByteArray &value)
{
    if (!_connection)
        return;
    changeProperty(window, name, type, format, value);
    sync();
}

void X11TestClient::setCardinal(quint32 window, const char *name, quint32 value)
{
    setProperty(window, name, cardinalType, 32, QByteArray(reinterpret_cast<const char *>(&value), sizeof value));
}

void X11TestClient::removeProperty(quint32 window, const char *name)
{
    if (!_connection)
        return;
    xcb_delete_property(_connection, window, atom(name));
    sync();
}

void X11TestClient::destroyWindow(quint32 window)
{
    if (!_connection)
        return;
    xcb_destroy_window(_connection, window);
    sync();
}

void X11TestClient::setActiveWindow(quint32 window) { setRootWindows("_NET_ACTIVE_WINDOW", {window}); }

void X11TestClient::setClientList(const std::vector<quint32> &windows) { setRootWindows("_NET_CLIENT_LIST", windows); }

void X11TestClient::setRootWindows(const char *name, const std::vector<quint32> &windows)
{
    setProperty(_root, name, windowType, 32,
                QByteArray(reinterpret_cast<const char *>(windows.data()), qsizetype(windows.size() * sizeof(quint32))));
}

void X11TestClient::activateAndDestroy(quint32 window)
{
    if (!_connection)
        return;
    // The property change and the destruction go out together before a single sync, so this client
    // waits for no round trip between them.
    changeProperty(_root, "_NET_ACTIVE_WINDOW", windowType, 32,
                   QByteArray(reinterpret_cast<const char *>(&window), sizeof window));
    xcb_destroy_window(_connection, window);
    sync();
}

void X11TestClient::sync()
{
    std::free(xcb_get_input_focus_reply(_connection, xcb_get_input_focus(_connection), nullptr));
}
