#pragma once

// The other pages as the scene list and scene view pages see them: keyframes
// in a drawing of the test's own (the project's, when given), and every call
// recorded in order ("node /a.jpg", "release /a.jpg", "frames /a.jpg",
// "stale").
#include "editing/ScenePageServices.h"
#include "surface/Drawing.h"
#include "tourobjects/SceneFrames.h"

#include <string>
#include <vector>

class CScenePageServicesDouble : public CScenePageServices {
public:
    explicit CScenePageServicesDouble(CDrawing& keyframes) : m_keyframes(keyframes) {}

    void AddLinkMapNode(const CString& imagePath) override { calls.push_back("node " + imagePath.str()); }
    void ReleaseScene(const CString& imagePath) override { calls.push_back("release " + imagePath.str()); }
    bool IsSceneUsed(const CString& imagePath) override { return ::IsSceneUsed(m_keyframes, imagePath); }
    void RemoveSceneFrames(const CString& imagePath) override
    {
        calls.push_back("frames " + imagePath.str());
        ::RemoveSceneFrames(m_keyframes, imagePath);
    }
    void MarkScenePanesStale() override { calls.push_back("stale"); }
    CSceneViewGeometry GetSceneViewGeometry() override { return geometry; }

    std::vector<std::string> calls;
    CSceneViewGeometry geometry{CSize(400, 300), 512};

private:
    CDrawing& m_keyframes;
};
