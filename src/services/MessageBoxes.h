#pragma once

#include "base/CString.h"
#include "base/MessageBoxPresenter.h"

// The message boxes of the program. Texts come from the resource module by
// string id; an id the library lacks gives an empty caption or text and the
// box is still shown. Box types pass through unchanged, except that the
// task-modal boxes add mb::TASKMODAL. Each returns the button that closed
// the box.

// Caption id before text id. The owner is `owner`, else the main window,
// else none.
int ShowMessageBox(int captionId, int textId, unsigned type, CWnd* owner = nullptr);

// As ShowMessageBox, the text being "EM%.3d: %s" of the error number and the
// loaded text ("EM051: ...", "EM1234: ...").
int ShowErrorMessage(int captionId, int textId, unsigned type, CWnd* owner, int errorNumber);

// ShowMessageBox with caption 62808, text 62809 and the error icon.
int ShowOutOfMemoryMessage(CWnd* owner = nullptr);

// The owner of task-modal boxes, shared by the user-interface thread (which
// sets it before a publish run) and the worker (which clears it at the end).
// Null clears it.
void SetMessageBoxOwner(CWnd* owner);
CWnd* GetMessageBoxOwner();

// Type first, text before caption. The owner is the task-modal owner while
// the presenter says it still is a window, else the window with the focus on
// the calling thread (none on a worker thread). Callable from any thread;
// the calling thread waits for the answer.
int TaskModalMessageBox(unsigned type, const CString& text, const CString& caption);

// TaskModalMessageBox with both texts loaded by id: text id before caption id.
int TaskModalMessageBoxIds(unsigned type, int textId, int captionId);

// The fixed box of a picture whose memory cannot be obtained: task-modal,
// error icon, "EM300: Out of Memory!" under "Out of Memory".
int ShowTaskModalOutOfMemoryMessage();

// The fixed box of a missing language library, shown before any window
// exists: no owner, error icon, the EM060 text under "Language".
int ShowLanguageLibraryMissingMessage();

// "EM%.3d: %s" of the number and the text.
CString FormatErrorText(int errorNumber, const CString& text);

extern const char* const kOutOfMemoryText;               // "EM300: Out of Memory!"
extern const char* const kOutOfMemoryCaption;            // "Out of Memory"
extern const char* const kLanguageLibraryMissingText;    // "EM060: Fail to start Quillmarch ..."
extern const char* const kLanguageLibraryMissingCaption; // "Language"
