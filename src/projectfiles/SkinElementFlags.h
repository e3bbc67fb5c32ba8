#pragma once

// Which single-instance kinds a skin holds: while a flag is set the
// application disables the placement of that kind.
struct CSkinElementFlags {
    bool agentInfo = false;
    bool combobox = false;
    bool listbox = false;
    bool map = false;
    bool sceneDescription = false;
    bool statusbar = false;
    bool thumbnail = false;
    bool viewer = false;

    friend bool operator==(const CSkinElementFlags&, const CSkinElementFlags&) = default;
};
