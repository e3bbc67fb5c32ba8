// The skin, scene and sound steps and the picture output they share.

#include "publish/AppletPublisher.h"

#include "base/AtomicFileWriter.h"
#include "base/FileError.h"
#include "base/ShellPath.h"
#include "codecs/Image.h"
#include "publish/HotspotOf.h"
#include "publish/PublishStringIds.h"
#include "publish/PublishTexts.h"
#include "publish/SkinControlPictures.h"
#include "publish/ThumbnailPicture.h"
#include "services/FileUtilities.h"
#include "services/PathUtilities.h"
#include "xml/SchemaClasses.h"

#include <cerrno>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int kConvertedQuality = 95;
constexpr int kThumbnailQuality = 75;

// The percent of item i of n in a step that starts at `first` and is `width`
// wide (single precision, cut to a whole number).
int StepPercent(int i, int n, int first, int width)
{
    // For item 1 of 4 in a step from 25 with width 50 this gives 1 * 12.5 + 25 = 37.5, cut to 37.
    // The value stays below the end of the range because i is less than n, and n must not be zero;
    // callers use it only inside their loops.
    return static_cast<int>(static_cast<float>(i) * (static_cast<float>(width) / static_cast<float>(n)) +
                            static_cast<float>(first));
}

// The comparison ignores case, so ".JPG" also gives ".jp1". Any other extension, ".jpeg" included,
// comes back as it is.
CString ScrambledExtension(const CString& extension)
{
    if (extension.CompareNoCase(".jpg") == 0)
        return ".jp1";
    if (extension.CompareNoCase(".png") == 0)
        return ".pn1";
    if (extension.CompareNoCase(".gif") == 0)
        return ".gi1";
    return extension;
}

} // namespace

bool CAppletPublisher::savePicBytes(const CString& source, const CString& folder, const CString& prefix)
{
    return savePicBytes(source, folder, prefix, kConvertedQuality, false);
}

// Does the copying for skin, scene and sound files alike. Each source is written once per run, and
// the first call decides its folder, prefix and form; later calls for it succeed without writing.
// Sources are compared as spelled in the project, ignoring case, before they are resolved. Each
// failure sets a failure code, which callers rely on to choose their message.
bool CAppletPublisher::savePicBytes(const CString& source, const CString& folder, const CString& prefix, int quality,
                                    bool scramble)
{
    if (source.IsEmpty() || source == m_placeholder || FindCopiedSource(source) >= 0)
        return true;
    if (!EnsureFolder(folder))
        return false;

    const CString fileName = GetFileNamePart(source);
    const int dot = fileName.ReverseFind('.');
    const CString title = dot >= 0 ? fileName.Left(dot) : fileName;
    CString extension = dot >= 0 ? fileName.Mid(dot) : CString();
    // Only bitmaps are converted, so quality has no effect on any other format.
    const bool convert = extension.CompareNoCase(".bmp") == 0;
    if (convert)
        extension = ".jpg";
    // This must follow the change to ".jpg": a scrambled "hall.bmp" becomes "hall.jpg" first and
    // then "hall.jp1".
    if (scramble)
        extension = ScrambledExtension(extension);
    CString name = title + extension;
    // The name is chosen here but not reserved. It counts as taken only once the lists at the end
    // are extended, so a failed source leaves it free for the next one.
    const CString target = MakeUniqueTarget(folder, name);

    const CString resolved = Resolve(source);
    if (!FileExists(resolved)) {
        m_failureCode = SourceMissing;
        m_failureText = resolved;
        return false;
    }

    const auto badPicture = [&] {
        m_failureCode = BadPicture;
        m_failureText = resolved;
        return false;
    };
    // Takes the bytes by value, so they can be replaced by their scrambled form, which has the
    // same length. WriteBinaryFile leaves a nonzero errno on failure, and it is read before any
    // other call can change it.
    const auto writeBytes = [&](std::vector<std::uint8_t> bytes) {
        if (scramble) {
            std::vector<std::uint8_t> scrambled(bytes.size());
            m_scrambler.Scramble(bytes.data(), scrambled.data(), static_cast<long long>(bytes.size()));
            bytes.swap(scrambled);
        }
        if (WriteBinaryFile(target, bytes.data(), bytes.size()))
            return true;
        FailWrite(errno, target);
        return false;
    };

    if (convert) {
        CImage picture;
        if (!picture.Load(resolved, PictureFormat::Bmp))
            return badPicture();
        picture.RaiseTo24Bits();
        // A quality outside 1 to 100, such as the 0 that stands for "not compressed" in
        // CopySceneFiles, becomes 95.
        picture.SetJpegQuality(quality >= 1 && quality <= 100 ? quality : kConvertedQuality);
        std::optional<std::vector<std::uint8_t>> jpeg = picture.Encode(PictureFormat::Jpeg);
        if (!jpeg)
            return badPicture();
        if (!writeBytes(std::move(*jpeg)))
            return false;
    } else if (scramble) {
        // Scrambling works on the bytes in memory, so the file is read whole instead of being
        // copied. A file that exists but cannot be read is reported as a bad picture.
        std::string content;
        try {
            content = ReadWholeFile(resolved.str());
        } catch (const FileError&) {
            return badPicture();
        }
        if (!writeBytes(std::vector<std::uint8_t>(content.begin(), content.end())))
            return false;
    } else if (!CopyFileTo(resolved, target)) {
        // The source is passed along so that a file that disappears between the existence test and
        // the copy is still reported as missing, not as a failed write.
        FailWrite(errno, target, source);
        return false;
    }

    // The three lists are parallel: one index gives the source, its target and its published name.
    // They must grow together, and only after the file has been written.
    m_copiedSources.push_back(source);
    m_targetPaths.push_back(target);
    m_publishedNames.push_back(prefix + name);
    return true;
}

// Looks only at names used in this run, not at the disk, so files from an earlier publish are
// overwritten instead of piling up under new numbers. Case is ignored, so "Hall.jpg" and
// "hall.jpg" do not meet in one folder.
CString CAppletPublisher::MakeUniqueTarget(const CString& folder, CString& name) const
{
    const auto taken = [&](const CString& path) {
        if (FindTargetPath(path) >= 0)
            return true;
        // Thumbnails are kept in their own list and not in m_targetPaths, so both have to be
        // searched.
        for (const CString& thumbnail : m_thumbnails) {
            if (thumbnail.CompareNoCase(path) == 0)
                return true;
        }
        return false;
    };
    const CString plainName = name;
    CString target = JoinPath(folder, name);
    for (int n = 1; taken(target); ++n) {
        // Each try starts again from the plain name. If "hall.jpg" and "hall_1.jpg" are taken, the
        // next is "hall_2.jpg" and not "hall_1_2.jpg".
        name = plainName;
        MakeNumberedName(name, n);
        target = JoinPath(folder, name);
    }
    return target;
}

// A default picture is recorded under defaultPath, so several controls that fall back to the same
// default share one copy. An empty source is not replaced and saves nothing.
bool CAppletPublisher::SavePictureUnscaled(const CString& source, const CString& folder, const CString& prefix,
                                           const CString& defaultPath)
{
    return savePicBytes(source == m_placeholder ? defaultPath : source, folder, prefix);
}

// Only a quality of 1 to 100 takes the path that carries quality and scramble. Any other value
// goes to SavePictureUnscaled, which uses neither.
bool CAppletPublisher::SavePictureAuto(const CString& source, const CString& folder, const CString& prefix,
                                       const CString& defaultPath, int quality, bool scramble)
{
    if (quality >= 1 && quality <= 100)
        return savePicBytes(source == m_placeholder ? defaultPath : source, folder, prefix, quality, scramble);
    return SavePictureUnscaled(source, folder, prefix, defaultPath);
}

// Returning true does not mean that a thumbnail exists: the scene's entry stays empty when no
// picture was published or no size is known. The index must not be negative.
bool CAppletPublisher::MakeThumbnail(const CString& scenePath, const CString& sceneFolder, int sceneIndex)
{
    if (sceneIndex >= static_cast<int>(m_sceneThumbnails.size()))
        m_sceneThumbnails.resize(sceneIndex + 1);
    // A picture shown by an earlier scene already has its thumbnail, so this scene only points to
    // the same file.
    for (std::size_t k = 0; k < m_thumbnailSources.size(); ++k) {
        if (m_thumbnailSources[k].CompareNoCase(scenePath) == 0) {
            m_sceneThumbnails[sceneIndex] = m_thumbnails[k];
            return true;
        }
    }
    if (GetPublishedName(scenePath).IsEmpty())
        return true; // nothing was published for the scene
    CString thumbnail;
    if (!WriteThumbnail(scenePath, sceneFolder, thumbnail))
        return false;
    if (!thumbnail.IsEmpty()) {
        // The thumbnail and its source go in together, as the search above uses one index for both
        // lists.
        m_thumbnails.push_back(thumbnail);
        m_thumbnailSources.push_back(scenePath);
        m_sceneThumbnails[sceneIndex] = thumbnail;
    }
    return true;
}

// Without a thumbnail size this succeeds and leaves the path empty, which tells MakeThumbnail to
// record nothing.
bool CAppletPublisher::WriteThumbnail(const CString& scenePath, const CString& sceneFolder, CString& thumbnailPath)
{
    thumbnailPath.Empty();
    if (m_thumbnailWidth <= 0 || m_thumbnailHeight <= 0)
        return true;
    // Built from the published name, which already carries a number if two sources share a file
    // name.
    CString name = GetFileTitlePart(GetPublishedName(scenePath)) + "$nail$.jpg";
    const CString path = MakeUniqueTarget(sceneFolder, name);

    // The original picture is loaded, not the published copy, because that copy may be scrambled.
    const CString resolved = Resolve(scenePath);
    CImage picture;
    if (!picture.Load(resolved) || !picture.RaiseTo24Bits()) {
        m_failureCode = BadPicture;
        m_failureText = resolved;
        return false;
    }
    const CSize size = FitThumbnail(m_thumbnailWidth, m_thumbnailHeight, picture.Width(), picture.Height());
    CDibBuffer small = StretchPicture(picture.ToDibBuffer(), size.cx, size.cy);
    // Lets go of the full-size picture, which is not needed once the small one has been made.
    picture = CImage();
    CImage thumbnail;
    std::optional<std::vector<std::uint8_t>> jpeg;
    // If the bitmap cannot be taken over, jpeg stays empty, so this failure and a failed encoding
    // share the test below.
    if (thumbnail.CreateFromBitmap(small)) {
        thumbnail.SetJpegQuality(kThumbnailQuality);
        jpeg = thumbnail.Encode(PictureFormat::Jpeg);
    }
    if (!jpeg) {
        m_failureCode = BadPicture;
        m_failureText = resolved;
        return false;
    }
    if (!WriteBinaryFile(path, jpeg->data(), jpeg->size())) {
        FailWrite(errno, path);
        return false;
    }
    thumbnailPath = path;
    return true;
}

// True means that the step may go on, either because the picture was saved or because the user
// agreed to leave it out. Without a default name, a control set to the no-file text simply gets no
// picture.
bool CAppletPublisher::SkinPicture(const CString& path, const CString& defaultName)
{
    const bool saved = defaultName.IsEmpty()
                           ? savePicBytes(path, m_skinFolder, "Skin/")
                           : SavePictureUnscaled(path, m_skinFolder, "Skin/", ResourceFile(defaultName));
    return saved || ReportError(m_failureText);
}

// Publishes the pictures of skin controls, scene hotspots and the custom window's buttons. It also
// notes the viewer rectangle and thumbnail size, which is why it has to run before CopySceneFiles.
// Failures are shown here through ReportError, and RunStep therefore shows no further box for this
// step.
bool CAppletPublisher::CopySkinFiles()
{
    CSkinType skin = m_root->GetSkin();
    const int count = skin.GetSkinElementCount();
    for (int i = 0; i < count; ++i) {
        if (m_cancel)
            return true;
        SendStatus(StepPercent(i, count, 5, 20), publishtext::CopyingSkinFiles);
        CSkinControlPictures control(*m_root);
        VisitFirstSkinControl(skin.GetSkinElementAt(i), control, CSkinControlPictures::kOrder);
        // If several controls supply a rectangle or a size, the last one in the skin wins.
        if (const std::optional<CRect>& viewer = control.ViewerRect()) {
            m_viewerLeft = viewer->left;
            m_viewerTop = viewer->top;
            m_viewerRight = viewer->right;
            m_viewerBottom = viewer->bottom;
        }
        if (const std::optional<CSize>& thumbnail = control.ThumbnailSize()) {
            m_thumbnailWidth = thumbnail->cx;
            m_thumbnailHeight = thumbnail->cy;
        }
        for (const CSkinControlPictures::Picture& picture : control.Pictures()) {
            if (!SkinPicture(picture.path, picture.defaultName))
                return false;
        }
    }

    if (m_root->GetSceneSetCount() > 0) {
        CSceneSetType scenes = m_root->GetSceneSet();
        for (int s = 0; s < scenes.GetSceneCount(); ++s) {
            if (m_cancel)
                return true;
            CSceneHotspotType hotspots = scenes.GetSceneAt(s).GetSceneHotspot();
            for (int h = 0; h < hotspots.GetSceneHotspotElementCount(); ++h) {
                CSceneHotspotElementType hotspotElement = hotspots.GetSceneHotspotElementAt(h);
                if (std::optional<CHotspotType> hotspot = HotspotOf(hotspotElement)) {
                    // The three paths are the hotspot's pictures for its different states. They
                    // are given no default, and a picture used by many hotspots is still written
                    // only once.
                    for (const CString& path : {CString(hotspot->GetImage()), CString(hotspot->GetMOImage()),
                                                CString(hotspot->GetMDImage())}) {
                        if (!SkinPicture(path))
                            return false;
                    }
                }
            }
        }
    }

    CPublishOptionType options = m_root->GetPublishOption();
    // These buttons go to the Resource folder beside the script that CopyResources copies under
    // the same option. A button without a picture of its own uses the viewer's file, whose
    // presence CheckResources has confirmed.
    if (options.GetCustApplet() && !m_cancel) {
        CAppletOptionType applet = options.GetAppletOption();
        const std::pair<CString, const char*> buttons[] = {
            {applet.GetCloseButtonImage(), "close_up.gif"},
            {applet.GetCloseButtonMDImage(), "close_dwn.gif"},
            {applet.GetCloseButtonMOImage(), "close_ovr.gif"},
        };
        for (const auto& [path, defaultName] : buttons) {
            if (!SavePictureUnscaled(path, m_resourceFolder, "Resource/", ResourceFile(defaultName)) &&
                !ReportError(m_failureText))
                return false;
        }
    }
    return true;
}

// Publishes one picture per scene and, if the skin gave a size, its thumbnail. A missing or bad
// picture is put to the user, who may go on without it; any other failure ends the step.
bool CAppletPublisher::CopySceneFiles()
{
    if (m_root->GetSceneSetCount() == 0)
        return true;
    CPublishOptionType options = m_root->GetPublishOption();
    int quality = 0;
    if (options.GetCompressed()) {
        // The range test keeps the conversion to int defined for infinite, NaN or huge rates. A
        // rate of 85.7 gives 85; 0.5 gives 0 and 250 stays 250, and savePicBytes replaces both
        // with 95 when it converts a bitmap.
        const float rate = options.GetCompressRate();
        quality = std::isfinite(rate) && rate > 0 && rate < 1000 ? static_cast<int>(rate) : 0;
    }
    CSceneSetType scenes = m_root->GetSceneSet();
    const int count = scenes.GetSceneCount();
    // One empty entry per scene keeps the list aligned with the scene index, even for scenes that
    // are skipped.
    m_sceneThumbnails.assign(count, CString());
    for (int i = 0; i < count; ++i) {
        if (m_cancel)
            return true;
        SendStatus(StepPercent(i, count, 25, 50), publishtext::CopyingSceneFiles);
        const CString path = scenes.GetSceneAt(i).GetFilePath();
        // Cleared for each scene because the branches below test the code, not the return values.
        // A code left by an earlier scene would ask its question again.
        m_failureCode = NoFailure;
        const bool saved = savePicBytes(path, m_sceneFolder, "Scene/", quality, m_encrypt);
        // The scene step has its own code for a missing picture. If the user answers No, it stays
        // set, and ShowFailure is silent for it.
        if (!saved && m_failureCode == SourceMissing)
            m_failureCode = ScenePictureMissing;
        // The thumbnail is tried only after the picture was saved. If it fails, MakeThumbnail has
        // set a code, which the branches below handle like a failure of the picture itself.
        if (saved && m_thumbnailWidth > 0 && m_thumbnailHeight > 0 && MakeThumbnail(path, m_sceneFolder, i))
            m_failureCode = NoFailure;
        if (m_failureCode == ScenePictureMissing) {
            if (!AskToGoOn(IDS_PUBLISH_FILE_MISSING_BEFORE, m_failureText, IDS_PUBLISH_FILE_MISSING_AFTER,
                           IDS_PUBLISH_FILE_MISSING_CAPTION))
                return false;
        } else if (m_failureCode == BadPicture) {
            if (!AskToGoOn(IDS_PUBLISH_BAD_PICTURE_BEFORE, m_failureText, IDS_PUBLISH_BAD_PICTURE_AFTER,
                           IDS_PUBLISH_BAD_PICTURE_CAPTION))
                return false;
        } else if (m_failureCode != NoFailure) {
            // No box is shown here for a failed write; RunStep does that when the step returns
            // false.
            return false;
        }
    }
    // The last scene may have left a code that the user chose to pass over, and it must not
    // outlive a successful step.
    m_failureCode = NoFailure;
    return true;
}

// Collects sounds from scenes, their hotspots, tour paths and map hotspots. They go through
// savePicBytes, so a sound used in several places is copied once, and different files of the same
// name get numbers.
bool CAppletPublisher::CopySoundFiles()
{
    const auto saveSound = [&](const CString& path) {
        if (savePicBytes(path, m_soundFolder, "Sound/"))
            return true;
        // Only a missing file leads to a question. Other failures return false at once and are
        // left for RunStep to show.
        return m_failureCode == SourceMissing &&
               AskToGoOn(IDS_PUBLISH_FILE_MISSING_BEFORE, m_failureText, IDS_PUBLISH_FILE_MISSING_AFTER,
                         IDS_PUBLISH_FILE_MISSING_CAPTION);
    };

    if (m_root->GetSceneSetCount() > 0) {
        CSceneSetType scenes = m_root->GetSceneSet();
        const int count = scenes.GetSceneCount();
        for (int i = 0; i < count; ++i) {
            if (m_cancel)
                return true;
            SendStatus(StepPercent(i, count, 75, 10), publishtext::CopyingSoundFiles);
            CSceneType scene = scenes.GetSceneAt(i);
            if (!saveSound(scene.GetSceneSound()))
                return false;
            CSceneHotspotType hotspots = scene.GetSceneHotspot();
            // Walks the hotspots from last to first, which decides who keeps a plain name: if
            // hotspots 0 and 1 use different files called "bell.wav", hotspot 1 gets "bell.wav"
            // and hotspot 0 "bell_1.wav".
            for (int h = hotspots.GetSceneHotspotElementCount() - 1; h >= 0; --h) {
                CSceneHotspotElementType element = hotspots.GetSceneHotspotElementAt(h);
                // The count is tested first, so the sound element is read only for hotspots that
                // have one.
                if (element.GetSoundHotspotCount() == 1 && !saveSound(element.GetSoundHotspot().GetSoundFile()))
                    return false;
            }
        }
    }
    // Tour paths and the map lie outside the scene set, so their sounds are published even in a
    // project without scenes. No progress is sent for them.
    CTourPathSetType paths = m_root->GetTourPathSet();
    for (int p = 0; p < paths.GetPathCount(); ++p) {
        if (m_cancel)
            return true;
        if (!saveSound(paths.GetPathAt(p).GetSound()))
            return false;
    }
    CMapHotspotType mapHotspots = m_root->GetMap().GetMapHotspot();
    for (int h = 0; h < mapHotspots.GetMapHotspotElementCount(); ++h) {
        if (m_cancel)
            return true;
        CMapHotspotElementType element = mapHotspots.GetMapHotspotElementAt(h);
        if (element.GetSoundHotspotCount() == 1 && !saveSound(element.GetSoundHotspot().GetSoundFile()))
            return false;
    }
    return true;
}
