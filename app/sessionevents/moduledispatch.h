#pragma once

// Module messages below 224, as the two listeners hear them on the session thread: each code
// goes to the controller's receiver for it, with its sender. Codes that act on this client's
// view of the session (the URL push, group chat, the remote-control holder, the whiteboard
// right) are taken only from the participant entitled to send them; payloads are read within
// their length, and anything malformed is dropped with one log line.
class Vesk;

namespace ModuleDispatch {

// Which listener heard the message: this client presents, or views.
enum class Side { Presenter, Viewer };

// Session thread (any thread in tests): routes one message.
void route(Vesk& controller, Side side, int sender, unsigned char code, const unsigned char* data,
           int length);

} // namespace ModuleDispatch
