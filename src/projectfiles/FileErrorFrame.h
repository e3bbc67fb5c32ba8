#pragma once

#include "services/FileErrors.h"

#include <functional>

class CWnd;

// Runs a file operation and reports its failure as the numbered error of the
// file kind: the binding's CXmlException as the XML data error, a CDomError
// as the DOM error, anything else as the third number. Answers whether the
// operation finished. Nothing closes a window: the program goes on.
bool RunReportingFileErrors(EFileKind kind, const std::function<void()>& operation, CWnd* owner = nullptr);
