#pragma once

#include "base/CString.h"
#include "xml/ProjectionKind.h"

#include <optional>

#include <vector>

// What the tour objects look up in the registered project
// (GetTourObjectProject); without a project every answer is empty.

// The name of the scene with that image path; empty when none has it.
CString SceneNameOf(const CString& imagePath);
// The projection kind of that scene; none when no scene has it.
std::optional<EProjectionKind> SceneKindOf(const CString& imagePath);
// The image path of the project's first scene; empty without scenes.
CString FirstScenePath();
// The names of the project's tour paths in row order.
std::vector<CString> TourPathNames();
