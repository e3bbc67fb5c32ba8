#include "publish/AutorunFile.h"

#include "platform/base/AtomicFileWriter.h"
#include "platform/base/FileError.h"
#include "platform/base/ShellPath.h"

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
