#pragma once

// Every element class of the project, skin and settings files, expanded from
// xml/SchemaTable.inc. Include this header to read or write those files.

#include "xml/SchemaExpansion.h"

#define QM_SCHEMA_TABLE "xml/SchemaTable.inc"
#include "xml/SchemaExpand.inc"
#undef QM_SCHEMA_TABLE
