#pragma once

// The application's compiled-in resources. A static library's resources reach the program only
// when something asks for them, so the program's entry (and a test that reads them) calls init
// once before the first resource path is opened.
class Resources {
public:
    static void init();
};
