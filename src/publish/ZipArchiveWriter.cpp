/*
 * Builds a ZIP archive under a hidden temporary name and moves it into place at the end. Create
 * opens the temporary file, the add methods both go through AddEntry, which writes one entry per
 * call, and Close finishes the archive and renames it. The open minizip handle in m_zip ties them
 * together: while it is set the writer accepts entries and its destructor discards the work. After
 * Close it is null, so later adds and a second Close give ZIP_PARAMERROR.
 */
#include "publish/ZipArchiveWriter.h"

#include "base/ShellPath.h"

#include <minizip/zip.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kErrorCannotRead = ZIP_ERRNO;
// Bit 11 (0x800) of an entry's general purpose flags declares its name to be UTF-8.
constexpr unsigned long kUtf8NameFlag = 1u << 11;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void SetEntryTime(zip_fileinfo& info, const CString& sourcePath)
{
    // The current time stands in when no source path is given or stat fails, so a folder entry
    // needs no folder on disk.
    std::time_t when = std::time(nullptr);
    struct stat st {};
    if (!sourcePath.IsEmpty() && stat(sourcePath, &st) == 0)
        when = st.st_mtime;
    std::tm local{};
    localtime_r(&when, &local);
    info.tmz_date.tm_sec = local.tm_sec;
    info.tmz_date.tm_min = local.tm_min;
    info.tmz_date.tm_hour = local.tm_hour;
    info.tmz_date.tm_mday = local.tm_mday;
    info.tmz_date.tm_mon = local.tm_mon;
    // struct tm counts years from 1900, so 124 becomes 2024; the month stays zero-based, as
    // minizip expects.
    info.tmz_date.tm_year = local.tm_year + 1900;
}

bool IsAscii(const CString& text)
{
    for (char ch : text.view()) {
        // Where char is signed, the UTF-8 byte 0xC3 is -61 and would pass as ASCII without the
        // cast.
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

void ZipFileDeleter::operator()(void* zip) const
{
    zipClose(static_cast<zipFile>(zip), nullptr);
}

std::unique_ptr<CZipArchiveWriter> CZipArchiveWriter::Create(const CString& path)
{
    const CString folder = PathRemoveFileSpec(path);
    // "out/tour.zip" gives "out/.tour.zip.XXXXXX", whose X's mkstemp replaces. Staying in the
    // target's folder keeps both names on one file system, which rename needs.
    std::string pattern =
        (folder.IsEmpty() ? std::string(".") : folder.str()) + "/." + PathStripPath(path).str() + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return nullptr;
    fchmod(fd, 0644); // mkstemp's 0600 would keep a web server from reading the tour
    close(fd);
    zipFile zip = zipOpen64(pattern.c_str(), APPEND_STATUS_CREATE);
    if (!zip) {
        unlink(pattern.c_str());
        return nullptr;
    }
    return std::unique_ptr<CZipArchiveWriter>(new CZipArchiveWriter(path, CString(pattern), zip));
}

CZipArchiveWriter::CZipArchiveWriter(CString target, CString temp, void* zip)
    : m_target(std::move(target)),
      m_temp(std::move(temp)),
      m_zip(zip)
{
}

CZipArchiveWriter::~CZipArchiveWriter()
{
    // A handle that is still set means Close was not called, so the unfinished archive is closed
    // and its temporary file removed.
    if (m_zip) {
        m_zip.reset();
        unlink(m_temp);
    }
}

bool CZipArchiveWriter::IsStoredName(const CString& name)
{
    // ".tgz" needs its own place, since "a.tgz" does not end in ".gz".
    static constexpr const char* kStored[] = {".Z", ".zip", ".zoo", ".arc", ".lzh", ".arj", ".gz", ".tgz"};
    for (const char* suffix : kStored) {
        const CString end(suffix);
        if (name.GetLength() >= end.GetLength() && name.Right(end.GetLength()) == end)
            return true;
    }
    return false;
}

int CZipArchiveWriter::AddFile(const CString& name, const CString& filePath)
{
    return AddEntry(name, filePath, false);
}

int CZipArchiveWriter::AddFolderEntry(const CString& name, const CString& folderPath)
{
    return AddEntry(name, folderPath, true);
}

int CZipArchiveWriter::AddEntry(const CString& name, const CString& sourcePath, bool folder)
{
    if (!m_zip || name.IsEmpty())
        return ZIP_PARAMERROR;
    CString entryName = ToForwardSlashes(name);
    if (folder && entryName.Right(1) != "/")
        entryName += '/';

    std::unique_ptr<std::FILE, FileCloser> file;
    if (!folder) {
        struct stat st {};
        // Directories and pipes are refused before the entry is opened, so such a source adds
        // nothing to the archive.
        if (stat(sourcePath, &st) != 0 || !S_ISREG(st.st_mode))
            return kErrorCannotRead;
        file.reset(std::fopen(sourcePath, "rb"));
        if (!file)
            return kErrorCannotRead;
    }

    zip_fileinfo info{};
    SetEntryTime(info, sourcePath);
    const bool stored = folder || IsStoredName(entryName);
    const unsigned long flags = IsAscii(entryName) ? 0 : kUtf8NameFlag;
    auto* zip = static_cast<zipFile>(m_zip.get());
    int result = zipOpenNewFileInZip4_64(zip, entryName, &info, nullptr, 0, nullptr, 0, nullptr,
                                         stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                         DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, flags, 0);
    if (result != ZIP_OK)
        return result;
    if (file) {
        std::vector<char> buffer(64 * 1024);
        std::size_t count = 0;
        while (result == ZIP_OK && (count = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0)
            result = zipWriteInFileInZip(zip, buffer.data(), static_cast<unsigned>(count));
        // fread returns 0 both at the end of the file and on an error; without this test a cut-off
        // entry would count as a success.
        if (result == ZIP_OK && std::ferror(file.get()))
            result = kErrorCannotRead;
    }
    // The entry is closed even after a failed read or write, and the earlier error outranks the
    // result of closing.
    const int closed = zipCloseFileInZip(zip);
    return result != ZIP_OK ? result : closed;
}

int CZipArchiveWriter::Close()
{
    if (!m_zip)
        return ZIP_PARAMERROR;
    // release empties m_zip first, so the destructor neither closes the handle again nor removes
    // the file; a failure is therefore cleaned up here.
    const int result = zipClose(static_cast<zipFile>(m_zip.release()), nullptr);
    if (result != ZIP_OK || std::rename(m_temp, m_target) != 0) {
        unlink(m_temp);
        return result != ZIP_OK ? result : ZIP_ERRNO;
    }
    return ZIP_OK;
}
