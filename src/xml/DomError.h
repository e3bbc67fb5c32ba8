#pragma once

#include <stdexcept>
#include <string>

// A failure of the DOM layer beneath the binding: a tree operation that
// libxml2 refused, a handle bound to nothing, text that XML cannot hold, or a
// file that could not be written. Kept apart from CXmlException (the
// binding's own data errors) because callers report the two differently.
class CDomError : public std::runtime_error {
public:
    enum class Kind {
        Failure,        // the operation failed
        InvalidPointer, // the object is bound to no node
        WriteFailed,    // the document could not be saved to its file
    };

    explicit CDomError(const std::string& message, Kind kind = Kind::Failure)
        : std::runtime_error(message),
          m_kind(kind)
    {
    }

    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
};
