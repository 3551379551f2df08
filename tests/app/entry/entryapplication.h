#pragma once

#include "app/application/application.h"

#include <memory>

// The application object the entry tests run in, made by their main; a test that ends it in a
// process of its own (a death test) destroys it through this.
std::unique_ptr<Application>& entryApplication();
