/*
 * Translates the publish settings to the PublishOption element and back. Saving builds the applet,
 * email and FTP groups in helpers and attaches them to the element; loading reads the same groups
 * straight into the settings. Picture and page paths pass through RelativeValue on the way out and
 * AbsoluteValue on the way in, both against the project file. Passwords pass through the codec in
 * both directions, so a field added to one direction needs its counterpart in the other.
 */
#include "projectfiles/PublishOptionsXml.h"

#include "projectfiles/StoredPath.h"
#include "services/PasswordCodec.h"
#include "skin/SkinXmlValues.h"
#include "tourproject/ProjectSettings.h"

#include <cmath>
#include <limits>

namespace {

// False when a protected password does not decrypt; it then reads as empty.
bool Unprotect(CPasswordCodec& codec, const CSchemaString& stored, CString& password)
{
    std::optional<CString> plain = codec.Unprotect(stored.ToCString());
    // Assigned in both cases, so a password already in the settings does not survive a failed
    // decryption.
    password = plain.value_or(CString());
    return plain.has_value();
}

// Cuts the stored float towards zero, so 80.9 gives 80 and -0.5 gives 0. The range is checked
// first because casting a float that does not fit into an int is undefined behaviour.
int TruncatedRate(float rate)
{
    // NaN would fail both comparisons below and reach the cast. Infinities are caught here too, so
    // they give 0 and not one of the limits.
    if (!std::isfinite(rate))
        return 0;
    // The largest int, 2147483647, has no exact float form and rounds up to 2147483648. The
    // comparison must therefore include equality: a rate of exactly 2147483648 would otherwise be
    // cast and overflow. The next smaller float, 2147483520, fits.
    if (rate >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rate <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rate);
}

CAppletOptionType SaveAppletOptions(const CProjectSettings& settings, const CString& projectPath)
{
    CAppletOptionType applet;
    CColorType border = MakeColorXml(settings.borderColor);
    CColorType borderDrag = MakeColorXml(settings.borderDragColor);
    CColorType title = MakeColorXml(settings.titleColor);
    CColorType titleDrag = MakeColorXml(settings.titleDragColor);
    applet.AddBorderColor(border);
    applet.AddBorderDragColor(borderDrag);
    applet.AddTitleColor(title);
    applet.AddTitleDragColor(titleDrag);
    // The three pictures are the only paths in this group; the colours above carry no reference to
    // the project's place on disk.
    applet.AddCloseButtonImage(RelativeValue(projectPath, settings.closeButtonImage));
    applet.AddCloseButtonMOImage(RelativeValue(projectPath, settings.closeButtonMOImage));
    applet.AddCloseButtonMDImage(RelativeValue(projectPath, settings.closeButtonMDImage));
    return applet;
}

CEmailOptionType SaveEmailOptions(const CProjectSettings& settings, CPasswordCodec& codec)
{
    CEmailOptionType email;
    email.AddEmailAddress(CSchemaString(settings.emailAddress));
    email.AddFileName(CSchemaString(settings.emailFileName));
    email.AddHost(CSchemaString(settings.emailHost));
    // The password is protected before it enters the element, so the plain text does not get into
    // the document.
    email.AddPassword(CSchemaString(codec.Protect(settings.emailPassword)));
    email.AddPort(CSchemaString(settings.emailPort));
    email.AddUserID(CSchemaString(settings.emailUser));
    email.AddUserName(CSchemaString(settings.emailUserName));
    return email;
}

CFtpOptionType SaveFtpOptions(const CProjectSettings& settings, CPasswordCodec& codec)
{
    CFtpOptionType ftp;
    ftp.AddDirectory(CSchemaString(settings.ftpFolder));
    ftp.AddFileName(CSchemaString(settings.ftpFileName));
    ftp.AddHost(CSchemaString(settings.ftpHost));
    ftp.AddPassword(CSchemaString(codec.Protect(settings.ftpPassword)));
    ftp.AddPort(CSchemaString(settings.ftpPort));
    ftp.AddProxyHost(CSchemaString(settings.proxyHost));
    ftp.AddProxyPort(CSchemaString(settings.proxyPort));
    ftp.AddUserID(CSchemaString(settings.ftpUser));
    ftp.AddUseProxy(CSchemaBoolean(settings.useProxy));
    return ftp;
}

} // namespace

CPublishOptionType SavePublishOptions(const CProjectSettings& settings, const CString& projectPath, bool relativeOutput,
                                      CPasswordCodec& codec)
{
    CPublishOptionType options;
    options.AddActiveFormat(CSchemaInt(settings.activeFormat));
    options.AddActiveOutput(CSchemaInt(settings.activeOutput));
    options.AddCompressed(CSchemaBoolean(settings.compressed));
    // The setting is an int but the element holds a float; a rate of 75 is written as 75.0 and
    // TruncatedRate brings it back as 75.
    options.AddCompressRate(CSchemaFloat(static_cast<float>(settings.compressRate)));
    options.AddEncrypt(CSchemaBoolean(settings.encrypt));
    options.AddAutorun(CSchemaBoolean(settings.autorun));
    options.AddOpenDir(CSchemaBoolean(settings.openFolder));
    options.AddCustApplet(CSchemaBoolean(settings.customApplet));
    CAppletOptionType applet = SaveAppletOptions(settings, projectPath);
    options.AddAppletOption(applet);
    CEmailOptionType email = SaveEmailOptions(settings, codec);
    options.AddEmail(email);
    CFtpOptionType ftp = SaveFtpOptions(settings, codec);
    options.AddFtp(ftp);
    CLocalOptionType local;
    // The element is added in either case, because loading asks for OutputPath unconditionally and
    // a missing child throws.
    local.AddOutputPath(relativeOutput ? RelativeValue(projectPath, settings.outputPagePath) : CSchemaString());
    options.AddLocal(local);
    return options;
}

// Each field is assigned as soon as it is read, so an exception part way leaves the settings half
// filled. Pass an object that can be thrown away, and take it over only after this returns. An
// answer of false is not such a failure: every field has been read then.
bool LoadProjectPublishOptions(const CPublishOptionType& options, const CString& projectPath,
                               CProjectSettings& settings, CPasswordCodec& codec)
{
    settings.activeFormat = options.GetActiveFormat();
    settings.activeOutput = options.GetActiveOutput();
    settings.compressed = options.GetCompressed();
    settings.compressRate = TruncatedRate(options.GetCompressRate());
    settings.encrypt = options.GetEncrypt();
    settings.autorun = options.GetAutorun();
    settings.openFolder = options.GetOpenDir();
    settings.customApplet = options.GetCustApplet();

    CAppletOptionType applet = options.GetAppletOption();
    settings.borderColor = ColorFromXml(applet.GetBorderColor());
    settings.borderDragColor = ColorFromXml(applet.GetBorderDragColor());
    settings.titleColor = ColorFromXml(applet.GetTitleColor());
    settings.titleDragColor = ColorFromXml(applet.GetTitleDragColor());
    settings.closeButtonImage = AbsoluteValue(projectPath, applet.GetCloseButtonImage());
    settings.closeButtonMOImage = AbsoluteValue(projectPath, applet.GetCloseButtonMOImage());
    settings.closeButtonMDImage = AbsoluteValue(projectPath, applet.GetCloseButtonMDImage());

    CEmailOptionType email = options.GetEmail();
    settings.emailAddress = email.GetEmailAddress();
    settings.emailFileName = email.GetFileName();
    settings.emailHost = email.GetHost();
    // Holds the result of the first password while reading goes on; a failure here must not keep
    // the remaining fields from being loaded.
    bool passwordsRead = Unprotect(codec, email.GetPassword(), settings.emailPassword);
    settings.emailPort = email.GetPort();
    settings.emailUser = email.GetUserID();
    settings.emailUserName = email.GetUserName();

    CFtpOptionType ftp = options.GetFtp();
    settings.ftpFolder = ftp.GetDirectory();
    settings.ftpFileName = ftp.GetFileName();
    settings.ftpHost = ftp.GetHost();
    // Unprotect has to stand on the left of the &&. With the operands swapped, a failed email
    // password would short-circuit the call and the FTP password would never be read. As written,
    // the answer is true only if both succeeded.
    passwordsRead = Unprotect(codec, ftp.GetPassword(), settings.ftpPassword) && passwordsRead;
    settings.ftpPort = ftp.GetPort();
    settings.proxyHost = ftp.GetProxyHost();
    settings.proxyPort = ftp.GetProxyPort();
    settings.ftpUser = ftp.GetUserID();
    settings.useProxy = ftp.GetUseProxy();

    settings.outputPagePath = AbsoluteValue(projectPath, options.GetLocal().GetOutputPath());
    return passwordsRead;
}
