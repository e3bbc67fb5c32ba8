#pragma once

// Command and control ids as the toolkit takes them. The toolkit accepts
// window and menu ids below 0x7fff only, while the program's command ids
// start at 0x8000 (32771 and up): those are moved down into 0x4000-0x7fff,
// where no id of the program lies, and back. Ids that fit in neither range
// (the frame's pane ids from 59392) become the toolkit's "any id".
constexpr int kWxAnyId = -1;

constexpr int ToWxId(int id)
{
    if (id > 0 && id < 0x4000)
        return id;
    if (id >= 0x8000 && id < 0xC000)
        return id - 0x4000;
    return kWxAnyId;
}

constexpr int FromWxId(int wxId)
{
    return wxId >= 0x4000 && wxId < 0x8000 ? wxId + 0x4000 : wxId;
}
