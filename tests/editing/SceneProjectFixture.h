#pragma once

// A project whose scenes have real pictures in a scratch folder, and the
// scene hotspots placed on them, for the design view and scene tests; the
// tours are saved through the project writer and read back.
#include "gdi/DC.h"
#include "projectfiles/ProjectReader.h"
#include "projectfiles/ProjectWriter.h"
#include "tests/support/DocumentContextDouble.h"
#include "tests/support/ScratchFolder.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class CSceneProjectFixture {
public:
    // A picture of that size in the folder, white.
    CString Png(const std::string& name, int width, int height) const
    {
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateBitmap(width, height));
        CDC dc(bitmap);
        dc.FillRect(CRect(0, 0, width, height), CBrush(0xFFFFFF));
        const CString path(m_folder / name);
        EXPECT_TRUE(dc.SavePng(path));
        return path;
    }
    CSceneRecord* AddScene(const std::string& name, int width, int height)
    {
        auto scene = std::make_unique<CSceneRecord>();
        scene->imagePath = Png(name + ".png", width, height);
        scene->sceneName = name;
        return project.AddScene(std::move(scene));
    }
    static CDrawObject* AddHotspot(CSceneRecord& scene, int x, int y, int width, int height)
    {
        auto hotspot = std::make_unique<CSceneImageHotspot>();
        hotspot->SetBounds(x, y, width, height);
        return scene.hotspots.Add(std::move(hotspot));
    }

    // The bounds of every hotspot of the scene named, as the project file
    // written now holds them.
    std::vector<CRect> SavedHotspots(const std::string& sceneName)
    {
        const CString file(m_folder / "tour.vtp");
        SaveProject(file, project, false, false, document.files);
        CTourProject read;
        OpenProject(file, read, false, document.files);
        std::vector<CRect> bounds;
        for (int i = 0; i < read.GetSceneCount(); ++i) {
            const CSceneRecord* scene = read.GetSceneAt(i);
            if (scene->sceneName != sceneName.c_str()) {
                continue;
            }
            for (int h = 0; h < scene->hotspots.GetCount(); ++h) {
                bounds.push_back(scene->hotspots.GetAt(h)->GetBounds());
            }
        }
        return bounds;
    }

    ScratchFolder m_folder;
    CDocumentContextDouble document;
    CTourProject& project = document.project;
};
