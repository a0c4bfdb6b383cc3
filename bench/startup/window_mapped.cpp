// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Times a program's start as its user sees it: from its exec to the moment the X server maps
// its window with the caption given, as the window manager shows it. Watches the server's
// events rather than polling it, so the figure holds no polling interval. Then ends the
// program. Prints the milliseconds; exits 1 when no such window came within 60 seconds.
// Usage: window_mapped CAPTION PROGRAM [ARGUMENTS...]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr),
        &std::free);
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

struct Watch {
    xcb_connection_t* connection;
    std::string caption;
    xcb_atom_t netName;

    bool Named(xcb_window_t window) const {
        return Property(connection, window, netName) == caption ||
               Property(connection, window, XCB_ATOM_WM_NAME) == caption;
    }
    bool Viewable(xcb_window_t window) const {
        const Reply<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(connection,
                                            xcb_get_window_attributes(connection, window), nullptr),
            &std::free);
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    // From here on the window's own mapping and its name's changes come as events; it may have
    // been mapped and named before they were asked for.
    bool Follow(xcb_window_t window) const {
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
        return Viewable(window) && Named(window);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: window_mapped CAPTION PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("window_mapped: no X server\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const Watch watch{connection, argv[1], Atom(connection, "_NET_WM_NAME")};
    // Every top-level window made from now on, the program's among them.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[2], argv + 2);
        std::perror("window_mapped: exec");
        _exit(127);
    }

    bool mapped = false;
    const Clock::time_point deadline = start + std::chrono::seconds(60);
    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!mapped && Clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            if (xcb_connection_has_error(connection))
                break;
            poll(&events, 1, 100);
            continue;
        }
        switch (event->response_type & 0x7F) {
        case XCB_CREATE_NOTIFY:
            mapped = watch.Follow(reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
            break;
        case XCB_MAP_NOTIFY: {
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            mapped = watch.Named(window);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const xcb_window_t window =
                reinterpret_cast<xcb_property_notify_event_t*>(event)->window;
            mapped = watch.Viewable(window) && watch.Named(window);
            break;
        }
        default:
            break;
        }
        std::free(event);
        xcb_flush(connection);
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped) {
        std::fprintf(stderr, "window_mapped: no window captioned \"%s\" was mapped\n", argv[1]);
        return 1;
    }
    std::printf("%.1f\n", milliseconds);
    return 0;
}
