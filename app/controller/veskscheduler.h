#pragma once

class Vesk;

// The controller's side of the scheduler panel (10).

// Installs what the scheduler's list asks of the controller: the account, its features, the
// web-service requests, the tray and the session worker's two queued connections.
void installSchedulerServices(Vesk& controller);
// Connects the account panel's widget, once built, to the two clearing operations below; the
// connections live as long as the controller and the widget.
void connectSchedulerClearing(Vesk& controller);
// Empties the scheduler panel's list (and today's list of the start panel), so the next showing
// asks the web service again; nothing while the panel has no list.
void onClearScheduledSessionsList();
// Empties the offline dial-in list; nothing while the scheduler panel has no list.
void onClearSchedulerTelcoList();
