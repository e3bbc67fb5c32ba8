#pragma once

class CCommandMap;
class CCommandTable;

// Puts the table's commands into the command map: each command runs the
// table's handler, each update handler shows the table's state.
void RegisterCommandTable(CCommandMap& commands, CCommandTable& table);
