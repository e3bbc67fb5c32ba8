#pragma once

#include "xml/XmlDoc.h"

// The document of the settings file "config.xml"; its document element is
// bound by CSettingsRootType.
class CSettingsDoc : public CXmlDoc {
public:
    void DeclareNamespaces(CNode&) override {}
};
