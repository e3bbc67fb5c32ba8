#pragma once

#include "base/CString.h"
#include "surface/Drawing.h"
#include "tourproject/ProjectSettings.h"
#include "tourproject/SceneRecord.h"

#include <memory>
#include <optional>
#include <vector>

// The project as the editor holds it between reading and writing the project
// file: the five drawings of the design surfaces, the publish settings and
// the scenes in list order. Scenes are looked up by the path of their
// picture, compared exactly (case matters).
class CTourProject {
public:
    CTourProject() = default;
    virtual ~CTourProject();
    CTourProject(const CTourProject&) = delete;
    CTourProject& operator=(const CTourProject&) = delete;

    // The skin elements of the skin page (the window element is not among
    // them).
    CDrawing& GetSkinDrawing() { return m_skin; }
    // The tour-path keyframes and the time cursor.
    CDrawing& GetKeyframeDrawing() { return m_keyframes; }
    // One timeline row per tour path, in row order.
    CDrawing& GetPathDrawing() { return m_paths; }
    CDrawing& GetLinkMapPart() { return m_linkMap; }
    // The map hotspots and compasses.
    CDrawing& GetMapDrawing() { return m_map; }
    const CDrawing& GetSkinDrawing() const { return m_skin; }
    const CDrawing& GetKeyframeDrawing() const { return m_keyframes; }
    const CDrawing& GetPathDrawing() const { return m_paths; }
    const CDrawing& GetLinkMapPart() const { return m_linkMap; }
    const CDrawing& GetMapDrawing() const { return m_map; }
    CProjectSettings& GetProjectSettings() { return m_settings; }
    const CProjectSettings& GetProjectSettings() const { return m_settings; }

    // The scene array; the project owns its records.
    int GetSceneCount() const { return static_cast<int>(m_scenes.size()); }
    // Null outside the array.
    CSceneRecord* GetSceneAt(int index);
    const CSceneRecord* GetSceneAt(int index) const;
    CSceneRecord* AddScene(std::unique_ptr<CSceneRecord> scene);
    // At `index` (0 to the count); null and nothing inserted outside.
    CSceneRecord* InsertSceneAt(int index, std::unique_ptr<CSceneRecord> scene);
    // Destroys the record, its hotspots with it; nothing outside the array.
    void RemoveSceneAt(int index);
    void RemoveAllScenes() { m_scenes.clear(); }
    // Exchanges the places of two scenes of the array; nothing when either
    // index is outside it.
    void SwapScenes(int first, int second);

    // The index of the first scene whose image path equals the key; -1 when
    // none does.
    int FindScene(const CString& key) const;
    bool HasScene(const CString& key) const { return FindScene(key) != -1; }
    // The record with that image path; null when none has it.
    CSceneRecord* FindSceneRecord(const CString& key) { return GetSceneAt(FindScene(key)); }
    const CSceneRecord* FindSceneRecord(const CString& key) const { return GetSceneAt(FindScene(key)); }
    // The scene name of the scene with that image path; empty when none.
    CString GetScenePath(const CString& key) const;
    // The projection kind of the scene with that image path; none when no
    // scene has it.
    std::optional<EProjectionKind> GetSceneKind(const CString& key) const;
    // Whether the drawing is the hotspot drawing of one of the scenes.
    bool IsSceneDrawing(const CDrawing* drawing) const;
    // The pixel size of the scene's picture, loaded once and kept in the
    // record while the file exists (a picture that does not load counts as
    // 0 x 0); 0 when no scene has that path.
    int GetSceneImageWidth(const CString& key) const;
    int GetSceneImageHeight(const CString& key) const;

private:
    // The record at the index, null outside the array; the project's own
    // members may change the records it owns.
    CSceneRecord* RecordAt(int index) const
    {
        return index >= 0 && index < GetSceneCount() ? m_scenes[index].get() : nullptr;
    }
    // The record brought up to date with its picture; null when none. The
    // picture information is a cache of the file, so the const queries fill
    // it.
    CSceneRecord* SceneWithImageInfo(const CString& key) const;

    CDrawing m_skin;
    CDrawing m_keyframes;
    CDrawing m_paths;
    CDrawing m_linkMap;
    CDrawing m_map;
    CProjectSettings m_settings;
    // Last, so that the scene records go first.
    std::vector<std::unique_ptr<CSceneRecord>> m_scenes;
};
