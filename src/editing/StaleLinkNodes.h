#pragma once

class CDesignSurface;
class CDrawing;
class CTourProject;

// Keeps one link-map node per scene of the project: each node, in drawing
// order, claims the first scene of its image path that no earlier node has
// claimed; the nodes left without one (of a deleted scene, or a second node
// of a scene) are deselected on the surface (when given) and removed from
// the drawing. No node is made for a scene without one.
void DropStaleLinkNodes(CDrawing& nodes, const CTourProject& project, CDesignSurface* surface);
