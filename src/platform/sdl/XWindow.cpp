/*
 * Ties one window to X where SDL runs on it. The constructor looks up the display, the window and
 * the function that copies parts; on another system they keep their defaults. From then on the
 * events passed in keep the covered flag current. Parts may be shown only if that function was
 * found, for it is called unchecked.
 */
#include "platform/sdl/XWindow.h"

#include <SDL_syswm.h>

#include <string>

namespace orvane {

XWindow::XWindow(SDL_Window* sdl) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(sdl, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* x = info.info.x11.display;
    display = x;
    window = info.info.x11.window;
    XWindowAttributes attributes{};
    XGetWindowAttributes(x, window, &attributes);
    // This call replaces the whole mask, so what SDL had already selected is kept in it.
    XSelectInput(x, window, attributes.your_event_mask | VisibilityChangeMask);
    // SDL leaves these events off by default.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);

    using Extensions = const char* (*)(Display*, int);
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    // Spaces on both sides make only the whole name match, not part of a longer one.
    if (extensions && (" " + std::string(extensions(x, DefaultScreen(x))) + " ").find(" GLX_MESA_copy_sub_buffer ") !=
                          std::string::npos)
        copySubBuffer = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
}

void XWindow::show(const std::vector<SDL_Rect>& parts, int height) const {
    // OpenGL counts rows from the bottom: in a height of 100, a part at y 10 and 20 high starts at
    // 70.
    for (const SDL_Rect& part : parts)
        copySubBuffer(display, window, part.x, height - part.y - part.h, part.w, part.h);
}

void XWindow::hear(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == VisibilityNotify && x.xvisibility.window == window)
        coveredWhole = x.xvisibility.state == VisibilityFullyObscured;
}

} // namespace orvane
