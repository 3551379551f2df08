#pragma once

// The welcome screen the presenter shows viewers at the start of a session.
class WelcomeInfo {};
