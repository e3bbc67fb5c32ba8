#pragma once

#include "base/CString.h"
#include "xml/ProjectionKind.h"

#include <optional>

#include <vector>

class CTourProject;

// What the tour objects look up in the project they belong to; without a
// project (null) every answer is empty.

// The name of the scene with that image path; empty when none has it.
CString SceneNameOf(const CTourProject* project, const CString& imagePath);
// The projection kind of that scene; none when no scene has it.
std::optional<EProjectionKind> SceneKindOf(const CTourProject* project, const CString& imagePath);
// The image path of the project's first scene; empty without scenes.
CString FirstScenePath(const CTourProject* project);
// The names of the project's tour paths in row order.
std::vector<CString> TourPathNames(const CTourProject* project);
