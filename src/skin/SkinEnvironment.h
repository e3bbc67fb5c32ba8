#pragma once

class CTourProject;
class CWindowElement;

// What skin elements reach outside themselves: the application's project
// (scene names of links, the tour paths a button can play, the pictures of
// scenes) and the skin page's window element (the scroll-bar look that lists
// and thumbnail bars draw). The application sets both once they exist (tests
// set their own); either may be null, and the elements then show no scene
// names and draw the default scroll bars. Not owned. Used on the
// user-interface thread only.
void SetSkinEnvironment(CTourProject* project, const CWindowElement* window);
CTourProject* GetSkinProject();
const CWindowElement* GetSkinWindow();
