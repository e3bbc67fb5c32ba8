#pragma once

#include "base/CString.h"

#include <utility>

// Holds the path of a temporary file and deletes the file when destroyed,
// whether or not it was ever made; a failure is ignored. Never copied.
class CTempFile {
public:
    explicit CTempFile(CString path) : m_path(std::move(path)) {}
    virtual ~CTempFile();
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    const CString& GetPath() const { return m_path; }

private:
    CString m_path;
};
