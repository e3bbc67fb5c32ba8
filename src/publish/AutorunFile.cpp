#include "publish/AutorunFile.h"

#include "base/AtomicFileWriter.h"
#include "base/FileError.h"
#include "base/ShellPath.h"

CString BuildAutorunText(const CString& pagePath)
{
    return "[autorun]\r\nshellexecute=" + PathStripPath(pagePath) + "\r\n";
}

bool WriteAutorunFile(const CString& autorunPath, const CString& pagePath)
{
    try {
        WriteFileAtomically(autorunPath.str(), BuildAutorunText(pagePath).view());
        return true;
    } catch (const FileError&) {
        return false;
    }
}
