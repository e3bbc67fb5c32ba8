#pragma once

#include "base/CString.h"

#include <string>

// A value of a simple child element, with its text form in the files.
class CSchemaType {
public:
    virtual ~CSchemaType() = default;

    // The text written into the element.
    virtual std::string ToString() const = 0;
    // The same text as a CString.
    virtual CString ToCString() const { return CString(ToString()); }

protected:
    CSchemaType() = default;
    CSchemaType(const CSchemaType&) = default;
    CSchemaType& operator=(const CSchemaType&) = default;
};
