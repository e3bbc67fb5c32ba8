#pragma once

// A scene record of a panorama that the viewers show whole: the pan all
// round, the tilt 60 degrees up and down, the field of view from 20 to 100
// degrees, 70 at first.
#include "tourproject/SceneRecord.h"

#include <memory>
#include <string>

inline std::unique_ptr<CSceneRecord> SampleScene(const std::string& path, EProjectionKind kind, const char* name)
{
    auto scene = std::make_unique<CSceneRecord>();
    scene->imageType = kind;
    scene->imagePath = path;
    scene->sceneName = name;
    scene->minPan = -180;
    scene->maxPan = 180;
    scene->minTilt = -60;
    scene->maxTilt = 60;
    scene->minFov = 20;
    scene->initialFov = 70;
    scene->maxFov = 100;
    return scene;
}
