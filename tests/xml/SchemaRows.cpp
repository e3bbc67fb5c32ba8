/*
 * Turns the schema table into run-time data by including SchemaTable.inc twice, with the QM_
 * macros redefined each time to emit either class rows or child rows. Each list is a
 * function-local static filled on the first call, so references and pointers to its rows stay
 * valid afterwards.
 */
#include "tests/xml/SchemaRows.h"

#include "xml/SchemaClasses.h"

#include <sstream>

const std::vector<SchemaClassRow>& SchemaClassRows()
{
#define QM_ELEMENT(C, binds) {#C, binds, false},
#define QM_ROOT(C, binds) {#C, binds, true},
#define QM_LOADED_ROOT(C, binds) {#C, binds, true},
#define QM_CHILD(C, El, T, P)
#define QM_END(C)
    static const std::vector<SchemaClassRow> rows = {
#include "xml/SchemaTable.inc"
    };
#undef QM_ELEMENT
#undef QM_ROOT
#undef QM_LOADED_ROOT
#undef QM_CHILD
#undef QM_END
    return rows;
}

const std::vector<SchemaChildRow>& SchemaChildRows()
{
#define QM_ELEMENT(C, binds)
#define QM_ROOT(C, binds)
#define QM_LOADED_ROOT(C, binds)
#define QM_CHILD(C, El, T, P) {#C, #El, #T, (0 QM_PATTERN_##P(QM_MEMBER_BIT, C, El, T))},
#define QM_END(C)
    static const std::vector<SchemaChildRow> rows = {
#include "xml/SchemaTable.inc"
    };
#undef QM_ELEMENT
#undef QM_ROOT
#undef QM_LOADED_ROOT
#undef QM_CHILD
#undef QM_END
    return rows;
}

// The name must match exactly; an unknown one gives null, which the caller has to check.
const SchemaClassRow* FindSchemaClass(const std::string& name)
{
    for (const SchemaClassRow& row : SchemaClassRows()) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

// Runs of whitespace count as one separator, so empty or blank text gives an empty list.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}
