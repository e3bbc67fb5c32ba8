#include "ui/WxLauncher.h"

#include "ui/UiThread.h"
#include "ui/WxText.h"

#include <wx/utils.h>

namespace {

bool LaunchWithToolkit(ELaunchKind kind, const CString& target)
{
    if (kind == ELaunchKind::Url)
        return wxLaunchDefaultBrowser(ToWx(target));
    // The toolkit hands the path to the desktop's opener as one argument.
    return wxLaunchDefaultApplication(ToWx(target));
}

} // namespace

CString LaunchPathArgument(const CString& path)
{
    return !path.IsEmpty() && path[0] == '-' ? "./" + path : path;
}

CWxLauncher::CWxLauncher() : m_launch(&LaunchWithToolkit) {}

CWxLauncher::CWxLauncher(LaunchFunction launch) : m_launch(std::move(launch)) {}

bool CWxLauncher::OpenFolder(const CString& folder)
{
    return Launch(ELaunchKind::Folder, LaunchPathArgument(folder));
}

bool CWxLauncher::OpenDocument(const CString& path)
{
    return Launch(ELaunchKind::Document, LaunchPathArgument(path));
}

bool CWxLauncher::OpenUrl(const CString& url)
{
    if (!url.IsEmpty() && url[0] == '-')
        return false; // an address never begins so; an opener would read an option
    return Launch(ELaunchKind::Url, url);
}

bool CWxLauncher::Launch(ELaunchKind kind, const CString& target)
{
    if (target.IsEmpty())
        return false;
    return CallOnUiThread([this, kind, target] { return m_launch(kind, target); }).value_or(false);
}
