#pragma once

// Plays a viewer's remote-control input on the presenter's machine.
class RemoteControlInputEvent {};
