#pragma once

#include <QString>

// Sets the session information panel's side (0 presenter, 1 viewer) and shows it, then gives its
// widget the session's id and password; nothing without the panel. GUI thread.
void showSessionInformation(int state, const QString& sessionKey, const QString& sessionPassword);
