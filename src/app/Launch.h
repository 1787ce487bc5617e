#pragma once

#include "app/Products.h"

namespace zelmo {

/// A program's `main`: reads the command line and the settings, runs the app and gives the exit status.
int Launch(Product product, int argc, char** argv);

} // namespace zelmo
