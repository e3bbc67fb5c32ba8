#pragma once

class CDocumentContext;
class CPropertyItem;
class CWnd;

// Opens the dialog of a dialog row's value kind (the dialog-kind table of
// PropertyDialogKinds.h) and puts the choice back into the row's value: a
// picture, sound or web page file, the image area, a link, a font or a
// scene. Dialogs that need the document open nothing without one.
class CPropertyDialogLauncher {
public:
    void SetDocument(CDocumentContext* document) { m_document = document; }
    CDocumentContext* GetDocument() const { return m_document; }

    // False when nothing opened, or the row was destroyed while the dialog
    // was open (the value is then left alone).
    bool Open(CPropertyItem& row, CWnd* parent);

private:
    bool OpenFile(CPropertyItem& row, CWnd* parent);
    bool OpenFont(CPropertyItem& row, CWnd* parent);

    CDocumentContext* m_document = nullptr;
};
