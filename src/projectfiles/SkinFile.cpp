/*
 * Saves a skin as a file of its own and loads such a file into an open project. Saving writes the
 * document first and then a preview picture rendered from the window's design view. Loading reads
 * everything into a staged skin and swaps it in as the last step, with pictures copied to the
 * project's image folder on the way.
 */
#include "projectfiles/SkinFile.h"

#include "gdi/DC.h"
#include "pictures/WindowSnapshot.h"
#include "projectfiles/ProjectStringIds.h"
#include "projectfiles/SkinCopyFolder.h"
#include "projectfiles/SkinPartReader.h"
#include "projectfiles/SkinPartWriter.h"
#include "projectfiles/SkinPathResolvers.h"
#include "res/ResourceLibrary.h"
#include "services/PathUtilities.h"
#include "skin/SkinNumbering.h"
#include "skin/WindowElement.h"
#include "surface/Canvas.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "xml/ProjectDoc.h"

namespace {

// The view is reached through canvas and surface, and either may be absent; the answer is null
// then.
CDesignView* DesignViewOf(const CWindowElement& window)
{
    CCanvas* canvas = window.GetCanvas();
    CDesignSurface* surface = canvas ? canvas->GetSurface() : nullptr;
    return surface ? surface->GetView() : nullptr;
}

bool WritePreview(const CString& path, const CWindowElement& window)
{
    CDesignView* view = DesignViewOf(window);
    // A window without a view, or a rendering that gave no bitmap, counts as an unwritten preview,
    // not as an error.
    if (!view)
        return false;
    CBitmap picture = view->RenderWindowToBitmap();
    if (!picture.IsCreated())
        return false;
    CDC dc(picture);
    return SaveWindowAsJpeg(path, dc, picture.GetSize());
}

} // namespace

CFileNotices SaveSkinFile(const CString& skinPath, const CWindowElement& window, const CDrawing& skinDrawing)
{
    CFileNotices notices;
    CProjectDoc document;
    CProjectRootType root;
    root.AddSoftware(CSchemaString(LoadResString(IDS_SOFTWARE_NAME)));
    root.AddVersion(CSchemaString(LoadResString(IDS_SOFTWARE_VERSION)));
    // The false flag leaves the project links out, since a skin file can be loaded into another
    // project.
    CSkinType skin = BuildSkinPart(skinPath, window, skinDrawing, false, notices);
    root.AddSkin(skin);
    document.SetRootElementName("", "Skin");
    document.Save(skinPath.str(), root);

    // For "/tours/blue.sk" this is "/tours/blue/_PREVIEW.SKP". It comes after Save, so an
    // exception there means no preview is attempted.
    const CString preview = JoinPath(SkinCopyFolder(skinPath), kSkinPreviewName);
    if (!WritePreview(preview, window))
        notices.unwrittenPreview = preview;
    return notices;
}

CFileNotices LoadSkinFile(const CString& skinPath, CWindowElement& window, const CString& projectPath,
                          CDrawing& skinDrawing, CProjectFileServices& services)
{
    CFileNotices notices;
    const CString copyFolder = SkinCopyFolder(projectPath);
    CreateSkinCopyFolder(copyFolder);
    notices.copyFolder = copyFolder;

    CProjectDoc document;
    CProjectRootType root(document.Load(skinPath.str()));
    CSkinType skin = root.GetSkin();
    // The counters restart only after the file was parsed and its Skin found, and before
    // ReadSkinPart creates the new elements that draw numbers from them.
    ResetButtonNumbering();
    ResetImageSetNumbering();
    ResetLabelNumbering();
    ResetTextLinkNumbering();
    // Resolves against the skin file and copies into the project's folder, noting failures in the
    // notices. Reading and replacing share this one resolver, so both report to the same place.
    const CSkinPathResolver resolve = CopyingPathResolver(skinPath, copyFolder, notices);
    CStagedSkin staged = ReadSkinPart(skin, AbsolutePathResolver(skinPath), resolve);
    // Nothing before this line touches the window or the drawing, so a read that throws leaves the
    // current skin in place.
    ReplaceSkin(staged, window, skinDrawing, resolve, services);
    return notices;
}
