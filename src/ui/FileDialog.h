#pragma once

#include "base/CString.h"

#include <memory>
#include <vector>

class CWnd;
class wxFileDialog;

// Flags of CFileDialog.
constexpr unsigned OFN_READONLY = 0x00000001;
constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;
constexpr unsigned OFN_HIDEREADONLY = 0x00000004;
constexpr unsigned OFN_ENABLETEMPLATE = 0x00000040;
constexpr unsigned OFN_ALLOWMULTISELECT = 0x00000200;
constexpr unsigned OFN_PATHMUSTEXIST = 0x00000800;
constexpr unsigned OFN_FILEMUSTEXIST = 0x00001000;
constexpr unsigned OFN_EXPLORER = 0x00080000;

// The system's file dialog for opening (one file or several) or saving:
// a filter in the NUL-separated form (see FileFilter.h), a title, an
// initial folder, the overwrite question on saving, and an optional extra
// panel under the file list that follows the selection (for a picture
// preview and its check box).
class CFileDialog {
public:
    CFileDialog(bool open, const CString& defaultExt = {}, const CString& fileName = {},
                unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const CString& filter = {},
                CWnd* parent = nullptr);
    virtual ~CFileDialog();

    void SetTitle(const CString& title) { m_title = title; }
    void SetInitialFolder(const CString& folder) { m_folder = folder; }
    void SetFilterIndex(int index) { m_filterIndex = index; } // 1 is the first filter

    // IDOK when the user chose, IDCANCEL otherwise.
    int DoModal();

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    // Every chosen path (several with OFN_ALLOWMULTISELECT).
    const std::vector<CString>& GetPathNames() const { return m_paths; }
    int GetFilterIndex() const { return m_filterIndex; }

protected:
    // Builds the extra panel as a child of `dialog` while the dialog opens
    // and returns it (null: no panel). The panel goes with the dialog.
    virtual CWnd* CreateExtraPanel(CWnd* dialog) { return nullptr; }
    // The selection moved to another file, or to another folder.
    virtual void OnFileNameChange() {}
    virtual void OnFolderChange() {}
    // The file selected at the moment, or named by the path typed into the
    // dialog, while the dialog is open.
    CString GetCurrentPath() const { return m_current; }

private:
    class Window;
    void SelectionSeen(const CString& path);

    bool m_open;
    CString m_defaultExt;
    CString m_fileName;
    unsigned m_flags;
    CString m_filter;
    CWnd* m_parent;
    CString m_title;
    CString m_folder;
    int m_filterIndex = 1;
    std::vector<CString> m_paths;
    CString m_current;
    CString m_currentFolder;
};
