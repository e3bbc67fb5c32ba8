#pragma once

class CWnd;

// The numbered errors of the file operations: one triple per kind of file,
// in the order in which a command catches its failures.
enum class EFileKind { Skin, Project, Settings };
enum class EFileFailure {
    XmlData, // the XML binding's error
    Dom,     // an error of the DOM layer (the platform's COM error)
    Other,   // any other failure
};

struct CFileErrorRow {
    int number;    // 51 to 59
    int captionId; // string id of the file kind's caption
    int textId;    // string id of the failure's text
};

// Skin 51-53 under caption 62769, project 54-56 under 62772, settings 57-59
// under 62768; texts 62764, 62765 or 62763 for XML data errors, 62766 for
// DOM errors and 62767 for the rest.
CFileErrorRow FileErrorRow(EFileKind kind, EFileFailure failure);

// ShowErrorMessage of that row with the error icon and an OK button.
int ShowFileErrorMessage(EFileKind kind, EFileFailure failure, CWnd* owner);

constexpr int kErrorLanguageLibraryMissing = 60;
constexpr int kErrorOutOfMemory = 300;
