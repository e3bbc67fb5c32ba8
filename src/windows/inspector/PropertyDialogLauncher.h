#pragma once

class CDocumentContext;
class CPropertyItem;
class CWnd;

// Opens the dialog of a dialog row's value kind (the dialog-kind table of
// PropertyDialogKinds.h), or the colour dialog of a colour row, and puts the
// choice back into the row's value: a picture, sound or web page file, the
// image area, a link, a font, a scene or a colour. Dialogs that need the
// document open nothing without one.
class CPropertyDialogLauncher {
public:
    void SetDocument(CDocumentContext* document) { m_document = document; }
    CDocumentContext* GetDocument() const { return m_document; }

    // False when nothing opened, the dialog was cancelled, or the row was
    // destroyed while it was open (the value is then left alone).
    bool Open(CPropertyItem& row, CWnd* parent);
    // The colour dialog of a colour row, on the row's colour.
    bool ChooseColor(CPropertyItem& row, CWnd* parent);

private:
    bool OpenFile(CPropertyItem& row, CWnd* parent);
    bool OpenImageArea(CPropertyItem& row, CWnd* parent);
    bool OpenLink(CPropertyItem& row, CWnd* parent);
    bool OpenFont(CPropertyItem& row, CWnd* parent);
    bool OpenScene(CPropertyItem& row, CWnd* parent, bool orNone);

    CDocumentContext* m_document = nullptr;
};
