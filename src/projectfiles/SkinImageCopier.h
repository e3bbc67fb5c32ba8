#pragma once

#include "base/CString.h"
#include "xml/SchemaString.h"

struct CFileNotices;

// The source copied into `folder` (CopyFileOrFolder) and the copy's path;
// a source whose copy is not there afterwards is noted as not copied.
CString CopyImageNoting(const CString& source, const CString& folder, CFileNotices& notices);

// Copies the images of a skin into its copy folder and gives the reference
// that the file stores: "./<title>/<name of the copy>", the no-file text and
// an empty path unchanged. An image that could not be copied keeps that
// reference and is noted.
class CSkinImageCopier {
public:
    // `filePath` is the project or skin file being written; its copy folder
    // is created here.
    CSkinImageCopier(const CString& filePath, CFileNotices& notices);

    CString CopyForm(const CString& value);

    // Replaces the node's child (index 0) by its copy form.
    template <class Node>
    void Rewrite(Node& node, CSchemaString (Node::*get)() const, void (Node::*replace)(CSchemaString, int))
    {
        (node.*replace)(CSchemaString(CopyForm((node.*get)().ToCString())), 0);
    }

private:
    CString m_folder;
    CString m_title;
    CFileNotices& m_notices;
};
