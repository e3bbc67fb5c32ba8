#pragma once

#include "xml/XmlDoc.h"

// The document of a project file (root "VirtualTour") or a skin file (root
// "Skin"); its document element is bound by CProjectRootType.
class CProjectDoc : public CXmlDoc {
public:
    void DeclareNamespaces(CNode&) override {}
};
