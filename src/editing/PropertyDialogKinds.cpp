/*
 * Maps a row's dialog kind number to a fixed description of what its button opens, and builds the
 * filter text for the kinds that open a file dialog. The descriptions are function-local statics,
 * built on the first lookup and shared by later ones, so callers get references that stay valid
 * while the program runs. Whether a kind is a file dialog depends on its pattern, which only
 * FileKind sets.
 */
#include "editing/PropertyDialogKinds.h"

#include "editing/FileDialogFilter.h"
#include "editing/InspectorStringIds.h"
#include "props/PropertyKinds.h"

namespace {

CPropertyDialogKind Kind(EPropertyDialog opens, bool selectableText)
{
    CPropertyDialogKind kind;
    kind.opens = opens;
    kind.selectableText = selectableText;
    return kind;
}

CPropertyDialogKind FileKind(EPropertyDialog opens, int filterLabelId, const char* suffix, const char* pattern,
                             int titleId, EDialogFolder folder)
{
    CPropertyDialogKind kind = Kind(opens, true);
    kind.filterLabelId = filterLabelId;
    // Only the pointers are kept, so suffix and pattern must outlive the entry, as string literals
    // do.
    kind.filterSuffix = suffix;
    kind.pattern = pattern;
    kind.titleId = titleId;
    kind.folder = folder;
    return kind;
}

} // namespace

const CPropertyDialogKind& PropertyDialogKindOf(int dialogKind)
{
    static const CPropertyDialogKind none;
    static const CPropertyDialogKind imageFile = [] {
        // Built in a lambda because this kind changes a default after FileKind returns, and the
        // finished object is const.
        CPropertyDialogKind kind = FileKind(EPropertyDialog::kImageFile, IDS_PICTURE_FILTER, "(.jpg,.bmp,.gif)",
                                            "*.jpg;*.bmp;*.gif", IDS_PICTURE_TITLE, EDialogFolder::kImages);
        kind.opensWhenReadOnly = false;
        return kind;
    }();
    static const CPropertyDialogKind imageArea = Kind(EPropertyDialog::kImageArea, false);
    static const CPropertyDialogKind link = Kind(EPropertyDialog::kLink, true);
    static const CPropertyDialogKind font = Kind(EPropertyDialog::kFont, false);
    static const CPropertyDialogKind scene = Kind(EPropertyDialog::kScene, true);
    static const CPropertyDialogKind soundFile = FileKind(EPropertyDialog::kSoundFile, IDS_SOUND_FILTER, "(.au)",
                                                          "*.au", IDS_SOUND_TITLE, EDialogFolder::kSounds);
    static const CPropertyDialogKind webPage = FileKind(EPropertyDialog::kWebPage, IDS_WEB_PAGE_FILTER, "(.htm)",
                                                        "*.htm;*.html", IDS_WEB_PAGE_TITLE, EDialogFolder::kNone);
    static const CPropertyDialogKind sceneOrNone = Kind(EPropertyDialog::kSceneOrNone, true);
    switch (dialogKind) {
    case kDialogImageFile: return imageFile;
    case kDialogImageArea: return imageArea;
    case kDialogLink: return link;
    case kDialogFont: return font;
    case kDialogScene: return scene;
    case kDialogSoundFile: return soundFile;
    case kDialogWebPage: return webPage;
    case kDialogSceneOrNone: return sceneOrNone;
    // A number without a case gets the default entry, whose empty pattern also makes
    // PropertyFileFilter return an empty string.
    default: return none;
    }
}

std::string PropertyFileFilter(const CPropertyDialogKind& kind)
{
    if (!kind.IsFileDialog()) {
        return {};
    }
    // The result holds NUL characters inside it, so its length must come from the string object;
    // reading it as a C string stops after the first part.
    return FileDialogFilter(kind.filterLabelId, kind.filterSuffix, kind.pattern).str();
}
