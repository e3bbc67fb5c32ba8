#pragma once

#include "base/CString.h"
#include "xml/SchemaClasses.h"

class CPasswordCodec;
struct CProjectSettings;

// The PublishOption element of a project file and the project's publish
// settings. The close-button pictures are stored relative to the project
// file, the output page too when `relativeOutput` is set (else it is
// written empty); the two passwords in the codec's protected form.
CPublishOptionType SavePublishOptions(const CProjectSettings& settings, const CString& projectPath, bool relativeOutput,
                                      CPasswordCodec& codec);

// The settings from the element, paths made absolute against the project
// file, CompressRate cut towards zero, the passwords unprotected. A password
// that is protected but does not decrypt (another user's key) reads as empty;
// the answer is false then. A missing child throws the binding's exception.
bool LoadProjectPublishOptions(const CPublishOptionType& options, const CString& projectPath,
                               CProjectSettings& settings, CPasswordCodec& codec);
