#pragma once

#include <stdexcept>
#include <string>

// The binding's own error: a child that is missing ("Not found"), an index
// past the matching children ("Index out of range"), a new document saved
// without a root element name, or a file that cannot be read or parsed (the
// parser's reason). Thrown by value, caught by reference.
class CXmlException : public std::runtime_error {
public:
    explicit CXmlException(const std::string& message, int code = 0) : std::runtime_error(message), m_code(code) {}

    // 0 for every exception the binding raises.
    int GetCode() const { return m_code; }
    std::string GetMessage() const { return what(); }

private:
    int m_code;
};
