#pragma once

#include "pictures/Exception.h"

// The picture data is empty or cannot be decoded (error kind 4).
class DecodeException : public Exception {
public:
    using Exception::Exception;
};
