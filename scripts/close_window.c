/* Asks a window to close, as the close button of its title bar does. Usage: close_window WINDOW_ID */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int count, char** arguments) {
    Display* display = XOpenDisplay(NULL);
    if (count != 2 || !display) {
        fprintf(stderr, "usage: close_window WINDOW_ID, with DISPLAY set\n");
        return 2;
    }
    const Window window = strtoul(arguments[1], NULL, 0);
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}
