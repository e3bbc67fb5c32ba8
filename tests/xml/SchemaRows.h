#pragma once

#include <string>
#include <vector>

// The schema table's rows as data, for checks that walk files.
struct SchemaClassRow {
    std::string name;
    std::string binds; // the element names, separated by blanks
    bool isDocumentElement;
};

struct SchemaChildRow {
    std::string owner;
    std::string child;
    std::string type;
    unsigned members; // SchemaAccessor bits
};

const std::vector<SchemaClassRow>& SchemaClassRows();
const std::vector<SchemaChildRow>& SchemaChildRows();
const SchemaClassRow* FindSchemaClass(const std::string& name);
std::vector<std::string> SplitWords(const std::string& text);
