#pragma once

#include "pictures/Exception.h"

// No pixel buffer could be made for the picture's pixels (error kind 1).
class ApplyResourceException : public Exception {
public:
    using Exception::Exception;
};
