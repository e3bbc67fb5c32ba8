#include "ui/FileDialog.h"

#include "base/MessageBoxPresenter.h"
#include "ui/DialogOwner.h"
#include "ui/FileFilter.h"
#include "ui/Wnd.h"
#include "ui/WxText.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

// The toolkit's file dialog, knowing the object it serves, so that the
// extra panel's creator (a plain function) can reach it.
class CFileDialog::Window : public wxFileDialog {
public:
    Window(CFileDialog& owner, wxWindow* parent, const wxString& title, const wxString& folder, const wxString& file,
           const wxString& wildcard, long style)
        : wxFileDialog(parent, title, folder, file, wildcard, style),
          m_owner(owner)
    {
    }

    static wxWindow* CreateExtra(wxWindow* parent)
    {
        auto* window = dynamic_cast<Window*>(parent);
        return window ? window->MakeExtra() : nullptr;
    }

private:
    wxWindow* MakeExtra()
    {
        m_host.Attach(this);
        CWnd* panel = m_owner.CreateExtraPanel(&m_host);
        wxWindow* extra = panel ? panel->GetWx() : nullptr;
        if (!extra)
            return nullptr;
        extra->SetMinSize(extra->GetSize());
        extra->Show();
        // The dialog asks its extra panel to update whenever the selection
        // changes, also while a path is typed into its location entry.
        extra->Bind(wxEVT_UPDATE_UI, [this, extra](wxUpdateUIEvent& e) {
            if (e.GetEventObject() == extra)
                m_owner.SelectionSeen(FromWx(SelectedOrTypedPath()));
            e.Skip();
        });
        return extra;
    }

    // The file selected in the list; while a path is typed instead (the list
    // has no selection then), the file the typed path names, if any.
    wxString SelectedOrTypedPath() const
    {
        const wxString selected = GetCurrentlySelectedFilename();
        if (!selected.empty())
            return selected;
        if (!HasFlag(wxFD_MULTIPLE))
            return GetPath();
        wxArrayString typed;
        GetPaths(typed);
        return typed.empty() ? wxString() : typed[0];
    }

    CFileDialog& m_owner;
    CWnd m_host; // the dialog, as the extra panel's parent
};

CFileDialog::CFileDialog(bool open, const CString& defaultExt, const CString& fileName, unsigned flags,
                         const CString& filter, CWnd* parent)
    : m_open(open),
      m_defaultExt(defaultExt),
      m_fileName(fileName),
      m_flags(flags),
      m_filter(filter),
      m_parent(parent)
{
}

CFileDialog::~CFileDialog() = default;

int CFileDialog::DoModal()
{
    long style = m_open ? wxFD_OPEN : wxFD_SAVE;
    if (m_open && (m_flags & OFN_ALLOWMULTISELECT))
        style |= wxFD_MULTIPLE;
    if (m_open && (m_flags & OFN_FILEMUSTEXIST))
        style |= wxFD_FILE_MUST_EXIST;
    if (!m_open && (m_flags & OFN_OVERWRITEPROMPT))
        style |= wxFD_OVERWRITE_PROMPT;
    const CString wildcard = FileFilterToWildcard(m_filter.view());
    Window dialog(*this, DialogOwnerWindow(m_parent), ToWx(m_title), ToWx(m_folder), ToWx(m_fileName),
                  wildcard.IsEmpty() ? wxString(wxFileSelectorDefaultWildcardStr) : ToWx(wildcard), style);
    if (!wildcard.IsEmpty() && m_filterIndex > 0)
        dialog.SetFilterIndex(m_filterIndex - 1);
    dialog.SetExtraControlCreator(&Window::CreateExtra);
    m_current.Empty();
    m_currentFolder.Empty();
    m_paths.clear();
    if (dialog.ShowModal() != wxID_OK)
        return IDCANCEL;
    wxArrayString paths;
    if (style & wxFD_MULTIPLE) {
        dialog.GetPaths(paths);
    } else {
        paths.Add(dialog.GetPath());
    }
    for (const wxString& path : paths) {
        m_paths.push_back(m_open ? FromWx(path) : WithDefaultExtension(FromWx(path), m_defaultExt));
    }
    m_filterIndex = dialog.GetFilterIndex() + 1;
    return m_paths.empty() ? IDCANCEL : IDOK;
}

void CFileDialog::SelectionSeen(const CString& path)
{
    if (path == m_current)
        return;
    const int slash = path.ReverseFind('/');
    const CString folder = slash < 0 ? CString() : path.Left(slash);
    const bool folderChanged = path.IsEmpty() || folder != m_currentFolder;
    m_current = path;
    if (!path.IsEmpty())
        m_currentFolder = folder;
    if (folderChanged)
        OnFolderChange();
    if (!path.IsEmpty() && !wxFileName::DirExists(ToWx(path)))
        OnFileNameChange();
}

CString CFileDialog::GetPathName() const
{
    return m_paths.empty() ? CString() : m_paths.front();
}

CString CFileDialog::GetFileName() const
{
    const CString path = GetPathName();
    return path.Mid(path.ReverseFind('/') + 1);
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot <= 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot <= 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const
{
    const CString path = GetPathName();
    const int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash);
}
