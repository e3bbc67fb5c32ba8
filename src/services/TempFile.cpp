/*
 * Deletes the held file on destruction; an empty path deletes nothing.
 */
#include "services/TempFile.h"

#include "base/ShellPath.h"

#include <unistd.h>

CTempFile::~CTempFile()
{
    if (!m_path.IsEmpty())
        ::unlink(ToForwardSlashes(m_path));
}
