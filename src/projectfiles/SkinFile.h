#pragma once

#include "base/CString.h"
#include "projectfiles/FileNotices.h"

class CDrawing;
class CProjectFileServices;
class CWindowElement;

// The name of the skin preview in a skin's image folder.
constexpr const char* kSkinPreviewName = "_PREVIEW.SKP";

// Writes the skin as the skin file "Skin" at `skinPath` (Software, Version,
// Skin without project links), its images copied into the folder named
// after the file, then the preview: the window's design view rendered
// without selection marks, as a JPEG of quality 95 named "_PREVIEW.SKP" in
// that folder. The file is replaced atomically; a failure to write it
// throws and leaves no preview. Images not copied and a preview not written
// are answered as notices.
CFileNotices SaveSkinFile(const CString& skinPath, const CWindowElement& window, const CDrawing& skinDrawing);

// Replaces the skin by that of the skin file: the numbering of buttons,
// image sets, labels and text links starts again, paths are made absolute
// against the skin file, and the skin's pictures are copied into the copy
// folder of the project at `projectPath` (named after its title; without a
// project path nothing is copied). The skin is replaced only when the whole
// file has been read; a failure throws and changes nothing. Pictures that
// could not be copied are answered as notices.
CFileNotices LoadSkinFile(const CString& skinPath, CWindowElement& window, const CString& projectPath,
                          CDrawing& skinDrawing, CProjectFileServices& services);
