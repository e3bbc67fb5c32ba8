#pragma once

#include "tests/support/DomOutline.h"

#include "xml/DomNode.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fresh folder for one test, removed afterwards.
class XmlTempFolder {
public:
    XmlTempFolder();
    ~XmlTempFolder();
    std::string Path(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

std::string XmlFixturePath(const std::string& name);

// Fails with the first line that differs, rather than both whole texts.
::testing::AssertionResult SameText(const std::string& actual, const std::string& expected);

// A document parsed from text; fails the test when it does not parse.
CDomNode ParseText(const std::string& xml);

// The text of an exception's message, or "" when none was thrown.
template <class Exception, class Action>
std::string ErrorOf(Action action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "";
}
