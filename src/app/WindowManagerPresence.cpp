/*
 * Looks for a window manager on each X screen, through Qt's own xcb connection. For screen n it
 * asks whether the selection WM_Sn has an owner. Failing that, it follows the root's
 * _NET_SUPPORTING_WM_CHECK to a window whose own property must name itself. Each request waits for
 * its reply, and each reply is freed by Reply.
 */
#include "WindowManagerPresence.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace zorvani {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name) {
  // With only_if_exists set to 1, no atom is created: a name no client has interned comes back as
  // XCB_ATOM_NONE.
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.c_str()), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window named by `window`'s _NET_SUPPORTING_WM_CHECK property; none when it has none.
xcb_window_t CheckWindowOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t check) {
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
  // The value is read as a window id only from a 32-bit WINDOW reply holding at least 4 bytes.
  if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) < 4)
    return XCB_WINDOW_NONE;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool ScreenManaged(xcb_connection_t* connection, xcb_window_t root, int screenNumber) {
  // An ICCCM manager owns WM_Sn; an EWMH one names a check window that names itself (a manager
  // that died leaves the root's property behind, pointing at a window that is gone).
  const xcb_atom_t selection = Atom(connection, "WM_S" + std::to_string(screenNumber));
  if (selection != XCB_ATOM_NONE) {
    const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr));
    if (owner && owner->owner != XCB_WINDOW_NONE) return true;
  }
  const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  if (check == XCB_ATOM_NONE) return false;
  const xcb_window_t named = CheckWindowOf(connection, root, check);
  return named != XCB_WINDOW_NONE && CheckWindowOf(connection, named, check) == named;
}

}  // namespace

bool WindowManagerPresent() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return true;
  xcb_connection_t* connection = x11->connection();
  // The count runs alongside the roots iterator, so the nth root is matched with WM_Sn; it.rem is
  // the number of screens left.
  int screenNumber = 0;
  for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
       xcb_screen_next(&it), ++screenNumber) {
    if (ScreenManaged(connection, it.data->root, screenNumber)) return true;
  }
  return false;
}

}  // namespace zorvani
