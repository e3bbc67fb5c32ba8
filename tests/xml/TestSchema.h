/*
 * Builds a small schema for tests by running its own table through the shared expansion, and
 * supplies a document class that declares no extra namespaces.
 */
#pragma once

#include "xml/SchemaExpansion.h"
#include "xml/XmlDoc.h"

#define QM_PATTERN_TestValueAll(M, C, El, T)                                                                           \
    M(COUNT, C, El, T)                                                                                                 \
    M(ADD, C, El, T) M(INSERT, C, El, T) M(REPLACE, C, El, T) M(GETAT, C, El, T) M(GET, C, El, T) M(REMOVE, C, El, T)
/* Leaves out INSERT and REPLACE, which SchemaPatternTest.cpp rejects for element children. */
#define QM_PATTERN_TestElementAll(M, C, El, T)                                                                         \
    M(COUNT, C, El, T) M(ADD, C, El, T) M(GETAT, C, El, T) M(GET, C, El, T) M(REMOVE, C, El, T)

#define QM_SCHEMA_TABLE "tests/xml/TestSchema.inc"
#include "xml/SchemaExpand.inc"
#undef QM_SCHEMA_TABLE

class CTestDoc : public CXmlDoc {
public:
    void DeclareNamespaces(CNode&) override {}
};
