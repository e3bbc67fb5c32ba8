#pragma once

#include "pictures/Exception.h"

// The picture file does not exist.
class FIOException : public Exception {
public:
    using Exception::Exception;
};
