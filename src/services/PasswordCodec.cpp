/*
 * Seals a password with libsodium under two sub-keys derived from one master key, and opens it
 * again. Protect and Unprotect both go through LoadKey, which reads the key file on first use and
 * keeps its bytes in m_key; Protect alone lets it make the file. A new key is on disk before it
 * counts as loaded, so text is sealed under a key that a later run can read back. Sealed bytes are
 * laid out as nonce, then MAC and ciphertext, and both directions depend on that order.
 */
#include "services/PasswordCodec.h"

#include "base/FileError.h"
#include "services/FileDescriptor.h"

#include <fcntl.h>
#include <pwd.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kKeyFileName = "password.key";
// Sub-key contexts: one key for the nonce hash, one for the box.
constexpr const char* kNonceContext = "qmpwnonc";
// The derivation reads exactly 8 bytes of a context, hence the trailing underscore. Another
// context or sub-key number gives another key, and passwords already stored would no longer open.
constexpr const char* kBoxContext = "qmpwbox_";

std::string ErrorText()
{
    return std::strerror(errno);
}

// Makes every missing folder of `folder` with mode 0700.
void MakeFolders(const std::string& folder)
{
    // The position runs up to the full length so that the last part is made too: "/a/b" gives
    // "/a", then "/a/b". Starting at 1 skips the empty part before a leading slash.
    for (size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos != folder.size() && folder[pos] != '/')
            continue;
        std::string part = folder.substr(0, pos);
        // EEXIST is no failure: the upper folders usually exist, and another process may make one
        // meanwhile. The mode of a folder that exists stays as it is.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            throw FileError("Cannot create the folder " + part + ": " + ErrorText());
        }
    }
}

std::string ModeText(mode_t mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// True when the file holds a key, false when there is no file; throws for a
// file that cannot be read or is not a key. The key is taken only from a
// regular file of the user's own that no one else may read or change (mode
// 0600): a key that others can read protects nothing, and one that others
// can replace would make the user protect passwords under their key. The
// open does not block, so a FIFO cannot hold the caller.
bool ReadKeyFile(const std::string& path, unsigned char* key, size_t size)
{
    // O_NOFOLLOW refuses a symbolic link as the last part of the path. The checks below use the
    // open descriptor, so they and the read concern the same file even if the path is replaced
    // meanwhile.
    CFileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (fd.Get() < 0) {
        // A missing folder gives ENOENT as well, so a first run without the key folder counts as
        // having no key.
        if (errno == ENOENT)
            return false;
        throw FileError("Cannot read the password key " + path + ": " + ErrorText());
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw FileError("The password key " + path + " is not a regular file");
    if (st.st_uid != ::geteuid()) {
        throw FileError("The password key " + path + " belongs to another user (user id " + std::to_string(st.st_uid) +
                        "); it must be your own");
    }
    // The match is exact: 0400 is refused just as 0640 is, and the set-id and sticky bits count
    // too.
    if ((st.st_mode & 07777) != 0600) {
        throw FileError("The password key " + path + " has mode " + ModeText(st.st_mode) +
                        "; it must be 0600, readable and writable by you alone");
    }
    // The size is compared before reading, so a longer file is refused instead of being cut to its
    // first bytes.
    if (static_cast<size_t>(st.st_size) != size || ::read(fd.Get(), key, size) != static_cast<ssize_t>(size))
        throw FileError("The password key " + path + " is not a key file");
    return true;
}

// Writes a new key beside the target and links it into place, so that a
// key file is never seen half written and a key made meanwhile by another
// process wins. False when one was there first.
bool WriteNewKeyFile(const std::string& path, const unsigned char* key, size_t size)
{
    // The temporary file lies in the key's own folder because a hard link cannot cross file
    // systems. mkostemp replaces the X characters in place, so `temp` holds the real name
    // afterwards.
    std::string temp = path + ".XXXXXX";
    CFileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.Get() < 0)
        throw FileError("Cannot create the password key " + path + ": " + ErrorText());
    // fchmod gives the exact mode that ReadKeyFile demands, whatever the umask. The data is synced
    // before the final name exists.
    bool written = ::fchmod(fd.Get(), 0600) == 0 && ::write(fd.Get(), key, size) == static_cast<ssize_t>(size) &&
                   ::fsync(fd.Get()) == 0;
    // Unlike a rename, link fails when the target exists, so a key already in place is never
    // replaced.
    int linked = written ? ::link(temp.c_str(), path.c_str()) : -1;
    // Saved here because the unlink that follows may change errno.
    int linkError = errno;
    ::unlink(temp.c_str());
    if (!written)
        throw FileError("Cannot write the password key " + path);
    if (linked != 0 && linkError != EEXIST) {
        throw FileError("Cannot create the password key " + path + ": " + std::strerror(linkError));
    }
    return linked == 0;
}

// A HOME that is set but empty is passed over for the user database entry; the result is empty
// when neither names a folder.
std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

// The two working keys, derived for the length of one call and wiped when it ends, also when it
// ends by an exception.
struct SubKeys {
    unsigned char nonceKey[crypto_generichash_KEYBYTES];
    unsigned char boxKey[crypto_secretbox_KEYBYTES];
    explicit SubKeys(const unsigned char* master)
    {
        crypto_kdf_derive_from_key(nonceKey, sizeof nonceKey, 1, kNonceContext, master);
        crypto_kdf_derive_from_key(boxKey, sizeof boxKey, 2, kBoxContext, master);
    }
    ~SubKeys()
    {
        sodium_memzero(nonceKey, sizeof nonceKey);
        sodium_memzero(boxKey, sizeof boxKey);
    }
    SubKeys(const SubKeys&) = delete;
    SubKeys& operator=(const SubKeys&) = delete;
};

// The derivation gets a bare pointer to the 32 bytes of CPasswordCodec::Key, so other sizes must
// fail the build instead of reading past the array.
static_assert(crypto_kdf_KEYBYTES == 32 && crypto_secretbox_KEYBYTES == 32);

} // namespace

CString CPasswordCodec::DefaultKeyFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored; otherwise the key's place would depend on the current
    // folder.
    std::string base = config && *config == '/' ? config : HomeFolder() + "/.config";
    return CString(base + "/quillmarch");
}

CPasswordCodec::CPasswordCodec(CString keyFolder) : m_keyFolder(std::move(keyFolder))
{
    // sodium_init returns 1 when the library is already initialised, so a second codec in the
    // process is no error.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

CPasswordCodec::~CPasswordCodec()
{
    sodium_memzero(m_key.data(), m_key.size());
}

CString CPasswordCodec::KeyFilePath() const
{
    return m_keyFolder + "/" + kKeyFileName;
}

// The lock covers both reading and making the key, so two threads sharing a codec cannot each make
// one. Callers use the returned pointer after the lock is gone; this works because m_key is not
// written again until the destructor once m_haveKey is set.
const CPasswordCodec::Key* CPasswordCodec::LoadKey(bool create)
{
    std::lock_guard lock(m_mutex);
    if (m_haveKey)
        return &m_key;
    std::string path = KeyFilePath().str();
    if (!ReadKeyFile(path, m_key.data(), m_key.size())) {
        if (!create)
            return nullptr;
        MakeFolders(m_keyFolder.str());
        crypto_kdf_keygen(m_key.data());
        // False from WriteNewKeyFile means that another process was first. Its key is then read
        // over the one generated here, so both processes seal under the same key.
        if (!WriteNewKeyFile(path, m_key.data(), m_key.size()) && !ReadKeyFile(path, m_key.data(), m_key.size())) {
            throw FileError("Cannot read the password key " + path);
        }
    }
    // Set last, so that a throw above leaves the key unloaded and the next call starts again from
    // the file.
    m_haveKey = true;
    return &m_key;
}

CString CPasswordCodec::Protect(const CString& password)
{
    if (password.IsEmpty())
        return CString();
    // LoadKey(true) either throws or returns a key, so the result needs no null check.
    SubKeys keys(LoadKey(true)->data());

    const auto* plain = reinterpret_cast<const unsigned char*>(password.GetString());
    const size_t plainSize = static_cast<size_t>(password.GetLength());
    // The nonce takes 24 bytes and the MAC 16, so a password of 8 bytes gives 48 sealed bytes, 64
    // Base64 characters and 69 with the prefix.
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plainSize);
    unsigned char* nonce = sealed.data();
    // Hashing the password gives different passwords different nonces, barring a hash collision.
    // Encrypting two texts under one nonce and key would expose how they relate.
    crypto_generichash(nonce, crypto_secretbox_NONCEBYTES, plain, plainSize, keys.nonceKey, sizeof keys.nonceKey);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, plain, plainSize, nonce, keys.boxKey);

    // The encoded length counts the terminating zero, 65 for 48 bytes, and the resize below drops
    // it.
    std::string text(sodium_base64_ENCODED_LEN(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(std::strlen(text.c_str()));
    return CString(kPrefix) + CString(text);
}

std::optional<CString> CPasswordCodec::Unprotect(const CString& stored)
{
    const int prefixLength = static_cast<int>(std::strlen(kPrefix));
    if (stored.Left(prefixLength) != kPrefix)
        return stored;

    const Key* key = nullptr;
    try {
        key = LoadKey(false);
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (!key)
        return std::nullopt;

    std::string text = stored.Mid(prefixLength).str();
    if (text.empty())
        return std::nullopt;
    // Base64 decodes to fewer bytes than it has characters, so the text's own length is room
    // enough.
    std::vector<unsigned char> sealed(text.size());
    size_t sealedSize = 0;
    // With no ignore list and no end pointer, a foreign character anywhere, even a line break,
    // fails the decoding. The length check keeps the two size subtractions below from wrapping
    // round.
    if (sodium_base642bin(sealed.data(), sealed.size(), text.data(), text.size(), nullptr, &sealedSize, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        sealedSize < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    SubKeys keys(key->data());
    const unsigned char* nonce = sealed.data();
    const size_t boxSize = sealedSize - crypto_secretbox_NONCEBYTES;
    std::string plain(boxSize - crypto_secretbox_MACBYTES, '\0');
    // The MAC is checked before anything is decrypted, so a wrong key or a changed byte ends here
    // and yields no garbled password.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   boxSize, nonce, keys.boxKey) != 0) {
        return std::nullopt;
    }
    return CString(std::move(plain));
}
