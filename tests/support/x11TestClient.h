#pragma once

#include <QByteArray>

#include <vector>

struct xcb_connection_t;

// A client of the test's own on an X display, doing what a window manager and the programs of a
// desktop do: it makes windows, writes any property it likes on them (hostile values too), names
// the window in front and the desktop's windows on the root window, and takes windows away. Every
// call returns once the server has carried it out. Tests only: it waits for the server as it likes.
class X11TestClient {
public:
    explicit X11TestClient(const QByteArray &display);
    ~X11TestClient();
    X11TestClient(const X11TestClient &) = delete;
    X11TestClient &operator=(const X11TestClient &) = delete;

    bool connected() const { return _connection != nullptr; }

    static constexpr quint32 cardinalType = 6, stringType = 31, windowType = 33;

    quint32 atom(const char *name);
    quint32 newWindow();
    // Window 0 is the root window.
    void setProperty(quint32 window, const char *name, quint32 type, int format, const QByteArray &value);
    void setText(quint32 window, const char *name, const QByteArray &value) { setProperty(window, name, stringType, 8, value); }
    void setCardinal(quint32 window, const char *name, quint32 value);
    void removeProperty(quint32 window, const char *name);
    void destroyWindow(quint32 window);
    // The root window's _NET_ACTIVE_WINDOW and _NET_CLIENT_LIST.
    void setActiveWindow(quint32 window);
    void setClientList(const std::vector<quint32> &windows);
    // A window made active and taken away at once: whoever asks after the report finds it gone.
    void activateAndDestroy(quint32 window);

private:
    void setRootWindows(const char *name, const std::vector<quint32> &windows);
    void changeProperty(quint32 window, const char *name, quint32 type, int format, const QByteArray &value);
    void sync();

    xcb_connection_t *_connection = nullptr;
    quint32 _root = 0;
};
