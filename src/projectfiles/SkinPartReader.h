#pragma once

#include "projectfiles/SkinElementFlags.h"
#include "skin/SkinField.h"
#include "xml/SchemaClasses.h"

#include <memory>
#include <vector>

class CDrawObject;
class CDrawing;
class CProjectFileServices;
class CWindowElement;

// A Skin element read whole, before it replaces the skin.
struct CStagedSkin {
    // The window's entry, checked; it is read into the skin window when the
    // skin is replaced.
    CWindowControlType window;
    // One element per entry that holds a known kind, in file order,
    // numbered in that order and with its pictures loaded.
    std::vector<std::unique_ptr<CDrawObject>> elements;
    // The single-instance kinds among the elements.
    CSkinElementFlags flags;
};

// Reads the skin: the first entry as the window, every further entry as
// the element of each kind it holds exactly once (the one made last is
// kept; an entry without a known kind adds nothing). `check` resolves paths
// while the window is checked and must not copy anything; `resolve` gives
// the elements their paths. A missing child throws the binding's exception,
// and nothing has changed then.
CStagedSkin ReadSkinPart(const CSkinType& skin, const CSkinPathResolver& check, const CSkinPathResolver& resolve);

// The skin of a project file, every path made absolute against it.
CStagedSkin LoadProjectSkin(const CSkinType& skin, const CString& projectPath);

// Replaces the skin by the staged one: the designer lets go of its
// selection, the window takes the values read (through `resolve`) and
// reloads its picture, the drawing's elements are deleted and the staged
// ones take their place, and the application's single-instance flags become
// those of the skin read.
void ReplaceSkin(CStagedSkin& staged, CWindowElement& window, CDrawing& skinDrawing, const CSkinPathResolver& resolve,
                 CProjectFileServices& services);
