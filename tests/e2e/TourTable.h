#pragma once

// The table that compares what the end-to-end run meant to make with what
// the project holds: one line per fact ("scene.0.name = Hilltop at dawn"),
// scenes and sounds by their file names. Run 1 builds it from its own
// steps (the names it typed, the pan its slider reached, the points it
// clicked in picture coordinates) and writes it beside the project; run 2
// reads it back and compares it with the project it opened.
#include <map>
#include <string>

class CTourEditorApp;

namespace e2e {

using CTourTable = std::map<std::string, std::string>;

// The project of the running program as such a table: scenes, link-map
// nodes, scene hotspots, the author's tour paths with their keyframes, the
// map picture and its compasses. Positions are read in picture coordinates
// (the workspace's pages hold them so while a file is written).
CTourTable DescribeProject(CTourEditorApp& app);

// The lines that differ ("key: meant ... / found ..."); empty when equal.
std::string TableDifferences(const CTourTable& meant, const CTourTable& found);

bool WriteTable(const std::string& path, const CTourTable& table);
// An empty table when the file cannot be read.
CTourTable ReadTable(const std::string& path);

// The part of a path after its last separator.
std::string FileNameOf(const std::string& path);

} // namespace e2e
