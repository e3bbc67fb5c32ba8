#pragma once

#include "base/CString.h"

#include <array>
#include <mutex>
#include <optional>

// Protects the passwords that project files store (the FTP and e-mail
// passwords). The protected form is "enc1:" + Base64 of nonce and secretbox
// ciphertext under a per-user 32-byte key. The nonce is a keyed hash of the
// password, so one password always gives the same text and a saved project
// compares equal to itself. The key lives in "password.key" (mode 0600) in
// the key folder (mode 0700), made on first use; a key file that is not a
// regular file of the user's own with mode 0600 is refused with a FileError
// saying which. Usable from any thread.
class CPasswordCodec {
public:
    static constexpr const char* kPrefix = "enc1:";

    // $XDG_CONFIG_HOME/quillmarch, else ~/.config/quillmarch.
    static CString DefaultKeyFolder();

    // Tests pass a folder of their own. Throws std::runtime_error when
    // libsodium cannot be initialised.
    explicit CPasswordCodec(CString keyFolder = DefaultKeyFolder());
    ~CPasswordCodec();
    CPasswordCodec(const CPasswordCodec&) = delete;
    CPasswordCodec& operator=(const CPasswordCodec&) = delete;

    CString KeyFilePath() const;

    // The protected form; an empty password stays empty. Makes the key file
    // when there is none. Throws FileError when the key cannot be read or
    // made.
    CString Protect(const CString& password);

    // The password of a stored value: a value without the prefix is an older
    // plain password and comes back as it stands. A prefixed value that does
    // not decrypt under this key (another user's, damaged, or no key file)
    // gives nullopt: the password reads as empty and the caller tells the
    // user. Never makes a key file.
    std::optional<CString> Unprotect(const CString& stored);

private:
    using Key = std::array<unsigned char, 32>;

    // The key, loaded once; null when there is none and `create` is false.
    const Key* LoadKey(bool create);

    CString m_keyFolder;
    std::mutex m_mutex;
    Key m_key{};
    bool m_haveKey = false;
};
