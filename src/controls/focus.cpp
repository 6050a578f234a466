#include "controls/focus.h"

#include <allegro.h>
#include <xalleg.h>

// For full screen Allegro hides its managed window, draws in an unmanaged one and grabs the
// keyboard. But a Wayland compositor sends X no keys unless a managed window has the focus, so we
// bring that one back, behind the game. Not on plain X11: some window managers put it in front.
void keep_keyboard_focus() {
    if (is_windowed_mode()) return;
    XLOCK();
    // Compositors define this atom. Unlike WAYLAND_DISPLAY, it is still there under sudo or ssh.
    if (XInternAtom(_xwin.display, "WL_SURFACE_ID", /*only_if_exists=*/True) != None) {
        XMapWindow(_xwin.display, _xwin.wm_window);
        XFlush(_xwin.display);
    }
    XUNLOCK();
}
