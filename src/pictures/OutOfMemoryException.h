#pragma once

#include "pictures/Exception.h"

// Memory for a picture could not be allocated (error kind 2).
class OutOfMemoryException : public Exception {
public:
    using Exception::Exception;
};
