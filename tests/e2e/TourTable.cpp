/*
 * Flattens the open project into a sorted map of dotted keys and plain strings, and compares,
 * writes and reads such maps. DescribeProject walks the scenes, the link map, the paths and the
 * map drawing in that order; its two helpers add their facts to the one table it passes them by
 * reference. File paths lose their folders on the way in, so two tables can match although the
 * projects lie in different places. WriteTable and ReadTable must agree on the " = " between key
 * and value, while TableDifferences looks at the strings alone.
 */
#include "tests/e2e/TourTable.h"

#include "projectfiles/ProjectStringIds.h"
#include "res/ResourceLibrary.h"
#include "services/BusyGuard.h"
#include "surface/Drawing.h"
#include "tourobjects/CompassHotspot.h"
#include "tourobjects/LinkMapNode.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/SceneImageHotspot.h"
#include "tourobjects/SceneSoundHotspot.h"
#include "tourobjects/SceneTourHotspot.h"
#include "tourobjects/SceneUrlHotspot.h"
#include "windows/shell/TourEditorApp.h"
#include "windows/shell/WorkspaceDlg.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace e2e {

namespace {

std::string Text(const CString& text)
{
    return text.str();
}

// Cuts the fraction toward zero, so 12.9 gives "12" and -0.5 gives "0". A value meant for
// comparison has to be cut the same way.
std::string Number(float value)
{
    return std::to_string(static_cast<int>(value));
}

// The kind comes from the object's dynamic type, and the first cast that succeeds wins. A class
// not listed here still gets its position and the kind "other", but no key for a target.
void DescribeHotspot(CTourTable& table, const std::string& key, const CDrawObject& object)
{
    table[key + ".x"] = std::to_string(object.GetX());
    table[key + ".y"] = std::to_string(object.GetY());
    if (auto* image = dynamic_cast<const CSceneImageHotspot*>(&object)) {
        table[key + ".kind"] = "image";
        table[key + ".link"] = FileNameOf(Text(image->GetLinkedScene()));
    } else if (auto* url = dynamic_cast<const CSceneUrlHotspot*>(&object)) {
        table[key + ".kind"] = "url";
        table[key + ".href"] = Text(url->GetHref());
    } else if (auto* sound = dynamic_cast<const CSceneSoundHotspot*>(&object)) {
        table[key + ".kind"] = "sound";
        table[key + ".sound"] = FileNameOf(Text(sound->GetSoundFile()));
    } else if (auto* tour = dynamic_cast<const CSceneTourHotspot*>(&object)) {
        table[key + ".kind"] = "tour";
        table[key + ".path"] = Text(tour->GetTourPath());
    } else {
        table[key + ".kind"] = "other";
    }
}

// Tracks and keyframes sit in two separate drawings, and a keyframe counts as the track's own when
// both have the same Y. The track named specialPathName is left out of the keys and of the count.
void DescribePaths(CTourTable& table, const CTourProject& project, const CString& specialPathName)
{
    int paths = 0;
    const CDrawing& tracks = project.GetPathDrawing();
    for (int t = 0; t < tracks.GetCount(); ++t) {
        auto* track = dynamic_cast<const CPathTrack*>(tracks.GetAt(t));
        if (!track || track->GetPathName() == specialPathName)
            continue;
        // The number goes up only after the skip above, so the keys have no gaps: with the special
        // track at index 0, the track at index 1 becomes "path.0".
        const std::string key = "path." + std::to_string(paths++);
        table[key + ".name"] = Text(track->GetPathName());
        std::vector<const CPathFrame*> frames;
        const CDrawing& keyframes = project.GetKeyframeDrawing();
        for (int f = 0; f < keyframes.GetCount(); ++f) {
            auto* frame = dynamic_cast<const CPathFrame*>(keyframes.GetAt(f));
            if (frame && frame->GetY() == track->GetY())
                frames.push_back(frame);
        }
        // Frames are numbered from left to right by X, whatever their place in the drawing. Frames
        // of equal X may come out in either order, as std::sort is not stable.
        std::sort(frames.begin(), frames.end(),
                  [](const CPathFrame* a, const CPathFrame* b) { return a->GetX() < b->GetX(); });
        table[key + ".frames"] = std::to_string(frames.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            const std::string frameKey = key + ".frame." + std::to_string(i);
            table[frameKey + ".time"] = std::to_string(frames[i]->GetTime());
            table[frameKey + ".scene"] = FileNameOf(Text(frames[i]->GetFileName()));
        }
    }
    table["paths"] = std::to_string(paths);
}

} // namespace

// Accepts both separators: "tours\hall.jpg" and "/tours/hall.jpg" give "hall.jpg". A path without
// a separator comes back whole, and one that ends in a separator gives an empty string.
std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

CTourTable DescribeProject(CTourEditorApp& app)
{
    CTourTable table;
    CWorkspaceDlg& workspace = *app.GetWorkspace();
    // Has to stand before the first position is read and lives until the function returns, so the
    // hotspots and the compasses below are both read in picture coordinates.
    CBusyGuard pictureCoordinates(workspace);
    const CTourProject& project = app.GetProject();
    table["scenes"] = std::to_string(project.GetSceneCount());
    for (int i = 0; i < project.GetSceneCount(); ++i) {
        const CSceneRecord& scene = *project.GetSceneAt(i);
        const std::string key = "scene." + std::to_string(i);
        table[key + ".file"] = FileNameOf(Text(scene.imagePath));
        table[key + ".kind"] = std::to_string(static_cast<int>(scene.imageType));
        table[key + ".name"] = Text(scene.sceneName);
        table[key + ".pan"] = Number(scene.initialPan);
        table[key + ".hotspots"] = std::to_string(scene.hotspots.GetCount());
        for (int h = 0; h < scene.hotspots.GetCount(); ++h)
            DescribeHotspot(table, key + ".hotspot." + std::to_string(h), *scene.hotspots.GetAt(h));
    }
    const CDrawing& linkMap = project.GetLinkMapPart();
    // Counts each object of the link map. The keys below use the index in the drawing, so an
    // object that is no node leaves a gap in the numbers.
    table["linkmap.nodes"] = std::to_string(linkMap.GetCount());
    for (int i = 0; i < linkMap.GetCount(); ++i) {
        if (auto* node = dynamic_cast<const CLinkMapNode*>(linkMap.GetAt(i)))
            table["linkmap.node." + std::to_string(i)] = FileNameOf(Text(node->GetFileName()));
    }
    DescribePaths(table, project, LoadResString(IDS_SLIDE_SHOW_PATH_NAME));
    table["map.picture"] = FileNameOf(Text(workspace.GetMapFilePath()));
    int compasses = 0;
    const CDrawing& map = project.GetMapDrawing();
    for (int i = 0; i < map.GetCount(); ++i) {
        if (auto* compass = dynamic_cast<const CCompassHotspot*>(map.GetAt(i))) {
            // Unlike the link-map nodes, compasses have a counter of their own: a compass at index
            // 2 after two other objects is "map.compass.0".
            const std::string key = "map.compass." + std::to_string(compasses++);
            table[key + ".x"] = std::to_string(compass->GetX());
            table[key + ".y"] = std::to_string(compass->GetY());
            table[key + ".link"] = FileNameOf(Text(compass->GetLinkedPanorama()));
        }
    }
    table["map.compasses"] = std::to_string(compasses);
    table["map.objects"] = std::to_string(project.GetMapDrawing().GetCount());
    return table;
}

// The first pass reports the missing and the changed keys, the second only the extra ones, so no
// key appears twice. With a=1, b=2 meant and b=3, c=4 found, the lines are a, b, then c.
std::string TableDifferences(const CTourTable& meant, const CTourTable& found)
{
    std::ostringstream out;
    for (const auto& [key, value] : meant) {
        const auto it = found.find(key);
        if (it == found.end())
            out << "  " << key << ": meant \"" << value << "\", not in the project\n";
        else if (it->second != value)
            out << "  " << key << ": meant \"" << value << "\", found \"" << it->second << "\"\n";
    }
    for (const auto& [key, value] : found) {
        if (!meant.count(key))
            out << "  " << key << ": not meant, found \"" << value << "\"\n";
    }
    return out.str();
}

bool WriteTable(const std::string& path, const CTourTable& table)
{
    std::ofstream file(path);
    for (const auto& [key, value] : table)
        file << key << " = " << value << "\n";
    // A stream that could not be opened stays in its failed state through the loop, so this one
    // test also covers a failed open.
    return static_cast<bool>(file);
}

CTourTable ReadTable(const std::string& path)
{
    CTourTable table;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // Splits at the first separator, so a value may contain it: "scene.0.name = A = B" gives
        // the value "A = B". Lines without a separator are skipped.
        const size_t equals = line.find(" = ");
        if (equals != std::string::npos)
            table[line.substr(0, equals)] = line.substr(equals + 3);
    }
    return table;
}

} // namespace e2e
